/*
 * Writes a version as dotted decimal text and reads it back, with one bad part voiding the whole.
 */
#include "communication/version.h"

#include <algorithm>
#include <optional>

#include <fmt/xchar.h>

namespace Tessfeld::Communication {
namespace {

std::optional<uint32_t> ParseNumber(std::wstring_view digits) noexcept {
    if (digits.empty()) return {};
    uint64_t number = 0;
    for (const wchar_t digit : digits) {
        if (digit < L'0' || digit > L'9') return {};
        // The number was at most UINT32_MAX before this step, so 64 bits hold ten times that plus
        // 9.
        number = number * 10 + (digit - L'0');
        if (number > UINT32_MAX) return {};
    }
    return number;
}

}  // namespace

std::wstring FormatVersion(const Version& version) {
    return fmt::format(L"{}", fmt::join(version, L"."));
}

Version ParseVersion(std::wstring_view text) noexcept {
    if (std::ranges::count(text, L'.') != 3) return {};
    Version version{};
    for (uint32_t& number : version) {
        const size_t dot = text.find(L'.');
        // After the third dot, find gives npos and substr takes the rest, such as 179 in
        // 1.1.1.179.
        const auto parsed = ParseNumber(text.substr(0, dot));
        if (!parsed) return {};
        number = *parsed;
        if (dot != text.npos) text.remove_prefix(dot + 1);
    }
    return version;
}

}  // namespace Tessfeld::Communication
