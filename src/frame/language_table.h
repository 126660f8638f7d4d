// The product's user-interface languages.
#pragma once

#include <windows.h>

#include <span>
#include <string_view>

namespace vantrel {

inline constexpr LANGID kBritishEnglish = 2057;  // the default language
inline constexpr LANGID kGerman = 1031;

struct Language {
    LANGID id;
    std::wstring_view shortCode;  // names resource modules and web pages
    std::wstring_view nativeName;
    BYTE characterSet;  // as in a LOGFONT
    UINT codePage;
    std::wstring_view fontFace;
    std::wstring_view webCharacterSet;
};

std::span<const Language> LanguageTable() noexcept;

// The row with exactly this id, or null: Austrian German is not German.
const Language* FindLanguage(LANGID id) noexcept;

// The language's short code; that of the default language for one that is not in the table.
std::wstring_view LanguageIsoCode(LANGID id) noexcept;

}  // namespace vantrel
