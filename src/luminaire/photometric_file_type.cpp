#include "luminaire/photometric_file_type.h"

#include <algorithm>
#include <cwchar>
#include <span>
#include <utility>
#include <vector>

#include "com/text.h"
#include "storage/text_file.h"

namespace vantrel {
namespace {

// In the order in which they decide.
constexpr std::pair<std::wstring_view, PhotometricFileType> kMarks[] = {
    {L"TILT=", PhotometricFileType::kIes},
    {L"CIBSE/1", PhotometricFileType::kTm14},
    {L"LTLI", PhotometricFileType::kLtli},
};

// EULUMDAT has no mark, only fields on fixed lines. Those that the file is long enough to have must be
// plausible, and a line without a number counts as 0.
bool LooksLikeEulumdat(std::span<const std::wstring> lines) {
    constexpr size_t kTypeLine = 2, kSymmetryLine = 3, kLampSetsLine = 26;
    constexpr size_t kLinesOfLampSet = 6, kDirectRatios = 10;

    const auto whole = [&](size_t line) { return std::wcstol(lines[line - 1].c_str(), nullptr, 10); };
    const auto within = [&](size_t line, long highest) { return whole(line) >= 0 && whole(line) <= highest; };
    if (lines.size() < kTypeLine || !within(kTypeLine, 100)) return false;
    if (lines.size() >= kSymmetryLine && !within(kSymmetryLine, 4)) return false;
    if (lines.size() < kLampSetsLine) return true;

    const long lampSets = lines[kLampSetsLine - 1].empty() ? 1 : whole(kLampSetsLine);
    const auto rest = lines.subspan(kLampSetsLine);
    if (lampSets <= 0 || std::cmp_greater(lampSets, rest.size() / kLinesOfLampSet)) return true;
    const auto ratios = rest.subspan(lampSets * kLinesOfLampSet);
    return std::ranges::none_of(ratios.first(std::min(kDirectRatios, ratios.size())),
                                [](const std::wstring& ratio) { return com::LeadingNumber(ratio) < 0; });
}

}  // namespace

PhotometricFileType DetectPhotometricFileType(const std::wstring& path) {
    std::vector<std::wstring> lines;
    CTextFile file(path);
    for (std::wstring line; file.ReadLine(line);) {
        TrimLeftWhitespace(line);
        lines.push_back(line);
    }

    for (const auto& [mark, type] : kMarks) {
        const auto hasMark = [&](const std::wstring& line) { return line.find(mark) != line.npos; };
        if (std::ranges::any_of(lines, hasMark)) return type;
    }
    return LooksLikeEulumdat(lines) ? PhotometricFileType::kEulumdat : PhotometricFileType::kUnknown;
}

}  // namespace vantrel
