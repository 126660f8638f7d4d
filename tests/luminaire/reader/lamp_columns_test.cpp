#include "com/variant_array.h"
#include "luminaire/reader/color_rendering.h"
#include "luminaire/reader/spectrum_text.h"
#include "luminaire/reader/stored_photometry.h"
#include "support/assertions.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

TEST(LampColumns, AColourRenderingGroupBecomesAnIndex) {
    const std::pair<const wchar_t*, long> cases[] = {
        {L"1A", 90}, {L"1B", 80},   {L"2A", 70}, {LR"(""2A")", 70}, {L"2B", 60},  {L"1a", 80},
        {L"2", 60},  {L"3", 40},    {L"4", 20},  {L"5", 0},         {L"19", 0},   {L"20", 20},
        {L"-1", 0},  {L" 85x", 85}, {L"", 0},    {L"\"", 0},        {L"none", 0},
    };
    for (const auto& [text, index] : cases) EXPECT_EQ(ColorRenderingIndexFromGroup(text), index) << text;
}

TEST(LampColumns, ASpectrumIsThePairsOfItsLinesInOrder) {
    std::vector<long> wavelengths;
    std::vector<double> values;
    ASSERT_TRUE(
        ParseSpectrumText(L"400\t1.25\r\n\r\n555\r\n 380  0,5 9\n780 +1e-2\r390 x", wavelengths, values));
    EXPECT_FALSE(ParseSpectrumText(L"400\r\n1.25", wavelengths, values));
    EXPECT_THAT(wavelengths, ElementsAre(380, 390, 400, 780));
    EXPECT_THAT(values, ElementsAre(0.5, 0, 1.25, 0.01));
}

TEST(LampColumns, StoredPhotometryHasOneByteOrderMark) {
    const auto bytesOf = [](const wchar_t* text) {
        com::Bytes bytes;
        EXPECT_OK(com::VariantArrayToBytes(StoredPhotometryBytes(text), bytes));
        return bytes;
    };
    EXPECT_THAT(bytesOf(L"x"), ElementsAre(0xFF, 0xFE, 'x', 0));
    EXPECT_THAT(bytesOf(L"\xFEFFx"), ElementsAre(0xFF, 0xFE, 'x', 0));
    EXPECT_THAT(bytesOf(L"\xFFFE\x7800"), ElementsAre(0xFE, 0xFF, 0, 'x'));
}

}  // namespace
}  // namespace vantrel::test
