#include "standins/ado/jet/texts.h"

#include <windows.h>

namespace jet {

int CompareTexts(std::wstring_view left, std::wstring_view right) {
    return CompareStringOrdinal(left.data(), left.size(), right.data(), right.size(), TRUE) - CSTR_EQUAL;
}

bool IsLike(std::wstring text, std::wstring pattern) {
    CharUpperBuffW(text.data(), text.size());
    CharUpperBuffW(pattern.data(), pattern.size());

    // On a mismatch, the latest '%' takes one character more.
    size_t t = 0, p = 0, afterWildcard = 0, wildcardEnd = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == L'%') {
            afterWildcard = ++p;
            wildcardEnd = t;
        } else if (p < pattern.size() && (pattern[p] == L'_' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (afterWildcard > 0) {
            p = afterWildcard;
            t = ++wildcardEnd;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of(L'%', p) == pattern.npos;
}

std::optional<std::wstring> TakeQuoted(std::wstring_view& rest) {
    const wchar_t quote = rest.front();
    std::wstring text;
    for (size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == quote && (++i == rest.size() || rest[i] != quote)) {
            rest.remove_prefix(i);
            return text;
        }
        text += rest[i];
    }
    return std::nullopt;
}

}  // namespace jet
