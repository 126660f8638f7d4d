// Wide texts as Windows compares and converts them.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace com {

// Characters that the code page lacks become its replacement character.
std::string ToNarrow(std::wstring_view text, UINT codePage = CP_THREAD_ACP);
std::wstring ToWide(std::string_view text, UINT codePage = CP_THREAD_ACP);

// Compares as the registry and the file system do: without regard to case, and without a locale.
bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b) noexcept;

// The text less a first half of a surrogate pair that ends it, which a cut can leave.
constexpr std::wstring_view WithoutLeadSurrogateAtEnd(std::wstring_view text) noexcept {
    return !text.empty() && IS_HIGH_SURROGATE(text.back()) ? text.substr(0, text.size() - 1) : text;
}

// The number with which the text begins, or 0. Unlike wcstod it does not go by the locale, which is the
// host's to set: the decimal mark is a point.
double LeadingNumber(std::wstring_view text);

// "{0002DF01-0000-0000-C000-000000000046}"
std::wstring GuidText(REFGUID guid);

// Doubles every `quote` in the text, as SQL and registration scripts ask for inside a literal.
std::wstring DoubleQuotes(std::wstring_view text, wchar_t quote);

}  // namespace com
