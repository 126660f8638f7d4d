#include "luminaire/photometric_file_type.h"

#include <map>

#include "support/assertions.h"
#include "support/files.h"

namespace vantrel::test {
namespace {

using enum PhotometricFileType;
using namespace std::string_literals;

// Sixty lines that hold 1, but for those given by their numbers.
std::string Lines(std::map<int, std::string> changed) {
    std::string text;
    for (int line = 1; line <= 60; ++line) text += (changed.contains(line) ? changed[line] : "1") + "\r\n";
    return text;
}

TEST(PhotometricFileType, IsToldByMarksAndThenByTheLinesOfEulumdat) {
    const std::pair<std::string, PhotometricFileType> cases[] = {
        {"LTLI CIBSE/1\nno TILT=NONE", kIes},
        {Lines({{9, "Spot TILT=30"}}), kIes},
        {"LTLI\nCIBSE/1", kTm14},
        {"\xFF\xFE"s + std::string("C\0I\0B\0S\0E\0/\0\x31\0", 14), kTm14},
        {"; LTLI", kLtli},
        {"tilt= cibse/1 ltli", kUnknown},
        {"", kUnknown},
        {"name\n 1 ", kEulumdat},
        {Lines({{2, "100"}, {3, "4"}}), kEulumdat},
        {Lines({{2, "101"}}), kUnknown},
        {Lines({{2, "-1"}}), kUnknown},
        {Lines({{3, "5"}}), kUnknown},
        // The direct ratios are lines 33 to 42 after one set of lamps, and 39 to 48 after two.
        {Lines({{32, "-1"}, {35, "0"}, {43, "-1"}}), kEulumdat},
        {Lines({{33, " -0.1"}}), kUnknown},
        {Lines({{26, " "}, {42, "-0.1"}}), kUnknown},
        {Lines({{26, "2"}, {38, "-1"}}), kEulumdat},
        {Lines({{26, "2"}, {48, "-1"}}), kUnknown},
        {Lines({{26, "5"}, {60, "-1"}}), kUnknown},
        {Lines({{26, "0"}, {27, "-1"}, {33, "-1"}}), kEulumdat},
        {Lines({{26, "-1"}, {33, "-1"}}), kEulumdat},
        {Lines({{26, "715827883"}, {29, "-1"}}), kEulumdat},  // six times this is 2 in 32 bits
    };
    const ScratchFolder folder;
    for (const auto& [bytes, type] : cases) {
        EXPECT_EQ(DetectPhotometricFileType(folder.Write(L"any.ies", bytes)), type) << bytes;
    }
    for (const std::wstring& unreadable : {folder / L"missing.ldt", folder.Path(), L""s}) {
        EXPECT_EQ(DetectPhotometricFileType(unreadable), kUnknown) << unreadable;
    }
    EXPECT_EQ(DetectPhotometricFileType(SourcePath(L"examples/photometry/pendant.ldt")), kEulumdat);
    EXPECT_EQ(DetectPhotometricFileType(SourcePath(L"examples/photometry/street.ies")), kIes);
}

}  // namespace
}  // namespace vantrel::test
