#include "standins/ado/jet/texts.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace jet {

int CompareTexts(std::wstring_view left, std::wstring_view right) {
    return CompareStringOrdinal(left.data(), left.size(), right.data(), right.size(), TRUE) - CSTR_EQUAL;
}

namespace {

// One place of a LIKE pattern: '%', '_', a character list in brackets, or a character that stands for itself.
struct Wildcard {
    bool anyCharacters = false;
    bool negated = false;
    std::wstring list;  // pairs of first and last character of a range, or empty for one given character
    wchar_t character = 0;

    bool Matches(wchar_t c) const {
        if (list.empty()) return character == 0 || c == character;
        bool inList = false;
        for (size_t i = 0; i < list.size(); i += 2) inList = inList || (c >= list[i] && c <= list[i + 1]);
        return inList != negated;
    }
};

// As Jet reads them: "[a-cx]" is one of a, b, c and x, "[!0-9]" anything but a digit, and "[%]" a percent
// sign. A '-' at either end of a list stands for itself.
std::vector<Wildcard> ReadPattern(std::wstring_view pattern) {
    std::vector<Wildcard> places;
    for (size_t i = 0; i < pattern.size(); ++i) {
        Wildcard& place = places.emplace_back();
        if (pattern[i] == L'%') {
            place.anyCharacters = true;
        } else if (pattern[i] == L'[') {
            const size_t end = pattern.find(L']', i + 1);
            if (end == pattern.npos) throw std::invalid_argument("a character list does not end");
            std::wstring_view list = pattern.substr(i + 1, end - i - 1);
            place.negated = list.starts_with(L'!') && list.size() > 1;
            if (place.negated) list.remove_prefix(1);
            for (size_t j = 0; j < list.size(); ++j) {
                const bool isRange = j + 2 < list.size() && list[j + 1] == L'-';
                place.list += {list[j], list[isRange ? j + 2 : j]};
                if (isRange) j += 2;
            }
            if (list.empty()) place.list = {1, 0};  // matches nothing
            i = end;
        } else if (pattern[i] != L'_') {
            place.character = pattern[i];
        }
    }
    return places;
}

}  // namespace

bool IsLike(std::wstring text, std::wstring pattern) {
    CharUpperBuffW(text.data(), text.size());
    CharUpperBuffW(pattern.data(), pattern.size());
    const std::vector<Wildcard> places = ReadPattern(pattern);

    // On a mismatch, the latest '%' takes one character more.
    size_t t = 0, p = 0, afterWildcard = 0, wildcardEnd = 0;
    while (t < text.size()) {
        if (p < places.size() && places[p].anyCharacters) {
            afterWildcard = ++p;
            wildcardEnd = t;
        } else if (p < places.size() && places[p].Matches(text[t])) {
            ++p;
            ++t;
        } else if (afterWildcard > 0) {
            p = afterWildcard;
            t = ++wildcardEnd;
        } else {
            return false;
        }
    }
    return std::all_of(places.begin() + p, places.end(),
                       [](const Wildcard& place) { return place.anyCharacters; });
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
