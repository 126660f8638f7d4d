#include "luminaire/reader/color_rendering.h"

#include <cwchar>
#include <iterator>
#include <string>
#include <utility>

namespace vantrel {

long ColorRenderingIndexFromGroup(std::wstring_view text) {
    constexpr std::pair<std::wstring_view, long> kSubgroups[] = {
        {L"1A", 90}, {L"1B", 80}, {L"2A", 70}, {L"2B", 60}};
    constexpr long kGroups[] = {80, 60, 40, 20};  // 1 to 4
    constexpr long kLowestIndex = 20;

    while (text.starts_with(L'"')) text.remove_prefix(1);
    while (text.ends_with(L'"')) text.remove_suffix(1);
    for (const auto& [subgroup, index] : kSubgroups) {
        if (text == subgroup) return index;
    }
    const long number = std::wcstol(std::wstring(text).c_str(), nullptr, 10);
    if (number >= kLowestIndex) return number;
    return number >= 1 && number <= std::ssize(kGroups) ? kGroups[number - 1] : 0;
}

}  // namespace vantrel
