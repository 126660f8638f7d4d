#include "registration/manufacturer_name.h"

#include "support/assertions.h"

namespace vantrel::test {
namespace {

TEST(ManufacturerName, MapsWholeAliasesAndUpperCasesAsciiOnly) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"Siemens", L"SITECO"},
        {L"Siemens ", L"SIEMENS "},
        {L"pilux & danpex", L"P&D"},
        {L"Pilux& Danpex", L"PILUX& DANPEX"},
        {L"elektroskandia se", L"ELEKTROSKANDIA_SE"},
        {L"Gl\u00FCh`az{", L"GL\u00FCH`AZ{"},
        {L"", L""},
    };
    for (const auto& [name, canonical] : cases) EXPECT_EQ(NormalizeManufacturerName(name), canonical);
}

TEST(ManufacturerName, SpellsACanonicalNameInEachOfItsForms) {
    using Spellings = std::vector<std::wstring>;
    const std::pair<std::wstring, Spellings> cases[] = {
        {L"THORN", {L"THORN", L"JAKOBSSON", L"THORN LIGHTING", L"THORN LIGHTING LIMITED"}},
        {L"FIBERSTARS", {L"FIBERSTARS", L"FIBERSTAR"}},
        {L"LUMORA", {L"LUMORA"}},
        {L"SIEMENS", {}},  // an alias is no name's canonical form
        {L"Thorn", {}},
    };
    for (const auto& [canonical, spellings] : cases) EXPECT_EQ(ManufacturerSpellings(canonical), spellings);
}

TEST(ManufacturerName, ReadsTheNumberAfterTheLastBlank) {
    const std::pair<std::wstring, long> cases[] = {
        {L"Product 7 42", 42}, {L"17", 17}, {L"Product -3rd", -3}, {L"12 x4", 0}, {L"12 ", 0}};
    for (const auto& [text, number] : cases) EXPECT_EQ(ParseNumberAfterBlank(text), number) << text;
}

}  // namespace
}  // namespace vantrel::test
