#include "com/text.h"

#include <charconv>
#include <cwctype>
#include <iterator>

namespace com {

std::string ToNarrow(std::wstring_view text, UINT codePage) {
    const auto convert = [&](char* out, int size) {
        return WideCharToMultiByte(codePage, 0, text.data(), text.size(), out, size, nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), narrow.size());
    return narrow;
}

std::wstring ToWide(std::string_view text, UINT codePage) {
    const auto convert = [&](wchar_t* out, int size) {
        return MultiByteToWideChar(codePage, 0, text.data(), text.size(), out, size);
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    convert(wide.data(), wide.size());
    return wide;
}

bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b) noexcept {
    if (a.size() != b.size()) return false;
    return a.empty() || CompareStringOrdinal(a.data(), a.size(), b.data(), b.size(), TRUE) == CSTR_EQUAL;
}

double LeadingNumber(std::wstring_view text) {
    while (!text.empty() && std::iswspace(text.front())) text.remove_prefix(1);
    if (text.starts_with(L'+')) text.remove_prefix(1);
    const std::string digits = ToNarrow(text, CP_UTF8);
    double number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

std::wstring GuidText(REFGUID guid) {
    wchar_t text[39];
    StringFromGUID2(guid, text, std::size(text));
    return text;
}

std::wstring DoubleQuotes(std::wstring_view text, wchar_t quote) {
    std::wstring doubled;
    for (const wchar_t character : text) doubled.append(character == quote ? 2 : 1, character);
    return doubled;
}

}  // namespace com
