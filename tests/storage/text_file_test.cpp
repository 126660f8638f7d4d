/*
 * Feeds bytes and texts to CTextFile and CCsvFile and compares the lines, key and value pairs or
 * fields that come out. Decoding happens on loading, and reading then moves forward through the
 * text one line or record at a time.
 */
#include "storage/text_file.h"

#include "storage/csv_file.h"
#include "streams.h"
#include "support/assertions.h"
#include "support/files.h"

namespace vantrel::test {
namespace {

using Texts = std::vector<std::wstring>;

Texts LinesOf(CTextFile& file) {
    Texts lines;
    for (std::wstring line; file.ReadLine(line);) lines.push_back(line);
    return lines;
}

TEST(TextFile, DecodesByItsMarkAndSplitsIntoLines) {
    // Without a mark, bytes are read as Windows-1252, and a zero character ends the text. LF ends
    // a line, and so does CR unless LF or the end follows, in which case it stays in the line. In
    // UTF-8, missing bytes count as zero: E2 alone gives U+2000. A bad four-byte lead gives U+FFFD
    // and decoding goes on at the next byte: 9F 92 then becomes 0x1F << 6 | 0x12 = U+07D2.
    const std::pair<const char*, Texts> cases[] = {
        {"", {L""}},
        {"61 0A", {L"a", L""}},
        {"61 0D0A 62 0D 63 0D0D0A 64 0D", {L"a\r", L"b", L"c", L"\r", L"d\r"}},
        {"EF 41 80 00 42", {L"ïA€"}},
        {"FFFE 4100 AC20 0000 4200", {L"A€"}},
        {"FEFF 0041 20AC", {L"A€"}},
        {"FEFF 0041 42", {L"AB"}},
        {"EFBBBF 41 C3A9 E282AC 00 42", {L"Aé€"}},
        {"EFBBBF C329", {L"é"}},  // the second byte is not checked
        {"EFBBBF F09F92A1 0A F48FBFBF", {L"\U0001F4A1", L"\U0010FFFF"}},
        {"EFBBBF F0 414243 FF 44", {L"\uFFFDABC\uFFFDD"}},
        {"EFBBBF F4908080", {L"\uFFFD\u0400"}},  // beyond U+10FFFF
        {"EFBBBF 41 E2", {L"A\u2000"}},
        {"EFBBBF F09F92", {L"\uFFFD\u07D2"}},
    };
    CTextFile file;
    for (const auto& [hex, lines] : cases) {
        ASSERT_TRUE(file.LoadFromStream(StreamOf(FromHex(hex)).Get()));
        EXPECT_EQ(LinesOf(file), lines) << hex;
    }
}

TEST(TextFile, ReportsAFileThatCannotBeRead) {
    const ScratchFolder folder;
    CTextFile file;
    EXPECT_FALSE(file.LoadFromFile(folder / L"missing.txt"));
    // A failed load gives no lines at all, whereas an empty file gives one empty line.
    EXPECT_EQ(LinesOf(file), Texts{});
    EXPECT_TRUE(file.LoadFromFile(folder.Write(L"present.txt", "a\nb")));
    EXPECT_EQ(LinesOf(file), (Texts{L"a", L"b"}));
}

TEST(TextFile, SplitsAtTheFirstEqualsSign) {
    // The result is true only if both sides have text. Blanks are kept, and without a sign both
    // outputs are empty.
    const std::tuple<std::wstring, bool, std::wstring, std::wstring> cases[] = {
        {L" a = b=c", true, L" a ", L" b=c"},
        {L"=b", false, L"", L"b"},
        {L"a=", false, L"a", L""},
        {L"a", false, L"", L""},
    };
    for (const auto& expected : cases) {
        const std::wstring& line = std::get<0>(expected);
        std::wstring key;
        std::wstring value;
        const bool split = SplitKeyValue(line, key, value);
        EXPECT_EQ(std::tuple(line, split, key, value), expected);
    }
}

TEST(CsvFile, TrimsLinesAndHasNoEmptyFields) {
    CCsvFile file;
    file.SetText(L" \u2003a b\t\t\"c \t\r\n \r\n;1;;2\t3;");
    Texts fields;
    EXPECT_TRUE(file.ReadRecord(fields));
    EXPECT_EQ(fields, (Texts{L"a b", L"\"c"}));
    EXPECT_TRUE(file.ReadRecord(fields));
    // A blank line is a record without fields, not the end of the file.
    EXPECT_EQ(fields, Texts{});
    // Takes effect from the next record on, where the tab is an ordinary character.
    file.SetSeparators(L";");
    EXPECT_TRUE(file.ReadRecord(fields));
    EXPECT_EQ(fields, (Texts{L"1", L"2\t3"}));
    EXPECT_FALSE(file.ReadRecord(fields));
}

}  // namespace
}  // namespace vantrel::test
