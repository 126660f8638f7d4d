// Manufacturer names, which reach the library in many spellings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// The form in which names are compared: in upper case, and with a manufacturer's former names, subsidiaries
// and company forms mapped to one name.
std::wstring NormalizeManufacturerName(std::wstring_view name);

// The names in upper case that NormalizeManufacturerName turns into `canonical`: itself, when it is a
// canonical form, and its aliases. Their spellings in other cases differ in a to z only.
std::vector<std::wstring> ManufacturerSpellings(std::wstring_view canonical);

// Changes a to z only, so that the result is the same in every locale.
std::wstring ToUpperAscii(std::wstring_view text);

// The decimal number after the last blank, or at the start of a text without one; 0 when there is none.
long ParseNumberAfterBlank(std::wstring_view text);

}  // namespace vantrel
