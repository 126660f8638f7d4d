// Texts as Jet quotes and compares them, which is without regard to case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jet {

// Less than, equal to or greater than zero.
int CompareTexts(std::wstring_view left, std::wstring_view right);

// In the pattern, '%' stands for any characters, '_' for one, and brackets hold a list of characters. A list
// that does not end throws std::invalid_argument.
bool IsLike(std::wstring text, std::wstring pattern);

// Takes a quoted text off the front of `rest`, whose first character is the quote; that is doubled inside the
// text. Gives nothing if the text does not end.
std::optional<std::wstring> TakeQuoted(std::wstring_view& rest);

}  // namespace jet
