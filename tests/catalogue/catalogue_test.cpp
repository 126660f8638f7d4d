// The stored queries as such. That each column is the one the library takes it for is for the reader's tests.

#include "support/catalogue.h"

#include <set>

#include <fmt/xchar.h>

#include "standins/ado/jet/database.h"
#include "support/assertions.h"
#include "support/process.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using Kind = Catalogue::Kind;

std::vector<std::wstring> StoredQueriesOf(const Catalogue& catalogue) {
    return catalogue.Rows(L"SELECT Name FROM MSysQueries WHERE Name LIKE 'Get%' OR Name LIKE 'Find%'");
}

// The steps of SQLite's plan for a query that read a whole table.
std::vector<std::wstring> Walks(jet::Database& database, std::wstring_view sql) {
    std::vector<std::wstring> walks;
    std::set<std::wstring> gathered;
    const std::wstring explain = L"EXPLAIN QUERY PLAN" + database.Translate(jet::Tokenize(sql)).sql;
    for (const jet::Row& row : database.Engine().Run(explain).rows) {
        const std::wstring& step = std::get<std::wstring>(row.back());
        // The rows of a view, which an earlier step has gathered, are no table.
        if (step.starts_with(L"CO-ROUTINE ") || step.starts_with(L"MATERIALIZE ")) {
            gathered.insert(L"SCAN" + step.substr(step.find(L' ')));
        } else if ((step.starts_with(L"SCAN") && !gathered.contains(step)) ||
                   step.find(L"AUTOMATIC") != step.npos) {
            walks.push_back(step);
        }
    }
    return walks;
}

TEST(Catalogue, NewCatalogueMakesEachKindAndOverwritesNothing) {
    const ScratchFolder folder;
    for (const auto& [kind, query] :
         {std::pair(L"relational", L"Get_Product"), {L"image", L"Get_ULD"}, {L"lamps", L"Get_Lamp"}}) {
        const std::wstring file = folder / kind;
        EXPECT_EQ(Process({L"new-catalogue", kind, file}).WaitForExitCode(), 0u);
        EXPECT_TRUE(jet::Database(file, deployment::kCataloguePassword).StoredQuery(query)) << kind;
    }
    const std::string before = ReadWholeFile(folder / L"image");
    EXPECT_EQ(Process({L"new-catalogue", L"lamps", folder / L"image"}).WaitForExitCode(), 1u);
    EXPECT_TRUE(ReadWholeFile(folder / L"image") == before);
    EXPECT_EQ(Process({L"new-catalogue", L"other", folder / L"other"}).WaitForExitCode(), 2u);
}

TEST(Catalogue, EveryQueryOfAReadOrSaveRunsAndWalksNoTable) {
    const Catalogue relational(Kind::kRelational), older(Kind::kRelational), image(Kind::kImage),
        lamps(Kind::kLamps);
    older.DropLdcData();
    for (const Catalogue* catalogue : {&relational, &older, &image, &lamps}) {
        jet::Database database(catalogue->Path(), deployment::kCataloguePassword);
        ASSERT_THAT(StoredQueriesOf(*catalogue), testing::Not(testing::IsEmpty()));
        for (const std::wstring& name : StoredQueriesOf(*catalogue)) {
            EXPECT_THAT(Walks(database, *database.StoredQuery(name)), ElementsAre()) << name;
        }
    }
}

TEST(Catalogue, TheLookupsOfSharedRowsWalkNoTable) {
    const Catalogue catalogue(Kind::kRelational);
    jet::Database database(catalogue.Path(), deployment::kCataloguePassword);
    const std::wstring lookups[] = {
        L"Family WHERE (LangID = 7) AND ((Text = \"\") OR (Text Is Null))",
        L"Assortment WHERE Text = 'a' AND LangID = 7",
        L"LampName WHERE Text Is Null AND LangID = 7",
        L"LampColor WHERE Text = 'a' AND LangID = 7",
        L"LampData WHERE LampNameID = 1 AND Load = 1.5 AND Flux = 2.5 AND LampColorID = 1",
        L"StdEquipment WHERE NrLamps = 1 AND LampDataID = 1 AND TotalLoad = 1.5",
        L"LampSelectionData WHERE Socket = 'a' AND Power = 1 AND Voltage = 2",
        L"Spectrum WHERE Name = 'a'",
        L"ProductUserProperty WHERE Name = 'a'",
        L"DataItemUserProperty WHERE Name = 'a'",
    };
    for (const std::wstring& lookup : lookups) {
        EXPECT_THAT(Walks(database, L"SELECT * FROM " + lookup), ElementsAre()) << lookup;
    }
    EXPECT_THAT(Walks(database, L"SELECT * FROM Spectrum WHERE Data = 'a'"), ElementsAre(L"SCAN Spectrum"));
}

TEST(Catalogue, EachVersionOfAQueryHasItsColumnsAndStandsAlone) {
    const std::pair<const wchar_t*, std::vector<size_t>> families[] = {
        {L"Get_Product", {11, 7, 8}},
        {L"Get_Product_Text", {7, 8}},
        {L"Get_Product_MountingTypes", {2, 3}},
        {L"Get_Product_DataItems", {17, 16, 25, 26}},
        {L"Get_DataItem_Text", {5, 6}},
        {L"Get_DataItem_LightEmittingObjs", {23, 29, 31, 33, 35}},
        {L"Get_LightEmittingObj_LampDatas", {8, 9, 12, 10, 12, 13}},
    };
    const Catalogue catalogue(Kind::kRelational);
    jet::Database database(catalogue.Path(), deployment::kCataloguePassword);
    for (const auto& [family, columns] : families) {
        for (size_t version = columns.size(); version > 0; --version) {
            const std::wstring name = version == 1 ? family : fmt::format(L"{}{}", family, version);
            // The article or object id, and the language for those that take one.
            const std::wstring sql = L"SELECT * FROM " + name;
            const jet::Row arguments{1, 2057};
            const size_t count = database.Translate(jet::Tokenize(sql)).parameters.size();
            EXPECT_EQ(database.Execute(sql, std::span(arguments).first(count)).columns.size(),
                      columns[version - 1])
                << name;
            catalogue.DropVersionsAbove(family, version - 1);
            EXPECT_FALSE(database.StoredQuery(name)) << name;
        }
    }
}

TEST(Catalogue, TheFirstVersionsGiveEachObjectOnceOrNoneInAnUnknownLanguage) {
    const Catalogue catalogue(Kind::kRelational);
    catalogue.Insert(L"Product", {{7, L"Lumen", 1, 4}});
    catalogue.Insert(L"ProductText", {{7, 2057, L"en"}, {7, 1031, L"de"}});
    catalogue.Insert(L"Family", {{4, 2057, L"Spots"}, {4, 1031, L"Strahler"}});
    catalogue.Insert(L"DataItem", {{1, 7}, {2, 7}});
    catalogue.Insert(L"DataItemText", {{1, 2057, L"en"}, {1, 1031, L"de"}, {2, 1031, L"de"}});
    catalogue.Insert(L"PossibleEquipment", {{5, 1}});
    catalogue.Insert(L"StdEquipment", {{1, 2, 3}});
    catalogue.Insert(L"LampData (LampDataID, LampNameID, LampColorID)", {{3, 8, 9}});
    catalogue.Insert(L"LampName", {{8, 2057, L"Tube"}, {8, 1031, L"Röhre"}});
    catalogue.Insert(L"LampColor", {{9, 2057, L"white"}, {9, 1040, L"bianco"}});

    const auto product = L"SELECT TOP 1 Family, ArticleNo FROM Get_Product";
    EXPECT_THAT(catalogue.Rows(product, {7, 2057}), ElementsAre(L"Spots|en"));
    EXPECT_THAT(catalogue.Rows(product, {7, 1036}), ElementsAre());
    EXPECT_THAT(catalogue.Rows(product, {7, L"%"}), ElementsAre(L"Strahler|de"));

    const auto items = L"SELECT DataItemID, ArticleNo FROM Get_Product_DataItems";
    EXPECT_THAT(catalogue.Rows(items, {7, 2057}), ElementsAre(L"1|en", L"2|NULL"));
    EXPECT_THAT(catalogue.Rows(items, {7, 1036}), ElementsAre());
    EXPECT_THAT(catalogue.Rows(items, {7, L"%"}), ElementsAre(L"1|de", L"2|de"));

    const auto lamps = L"SELECT NrLamps, LampName, LampColor FROM Get_LightEmittingObj_LampDatas";
    EXPECT_THAT(catalogue.Rows(lamps, {5, 2057}), ElementsAre(L"2|Tube|white"));
    EXPECT_THAT(catalogue.Rows(lamps, {5, 1036}), ElementsAre());
    EXPECT_THAT(catalogue.Rows(lamps, {5, L"%"}), ElementsAre(L"2|Röhre|bianco"));

    EXPECT_THAT(catalogue.Rows(L"SELECT * FROM Get_LampData_Text", {3}),
                ElementsAre(L"1031|Röhre|NULL", L"1040|NULL|bianco", L"2057|Tube|white"));
}

TEST(Catalogue, BothKindsCompareVersionsAndSearchAlike) {
    const Catalogue relational(Kind::kRelational), image(Kind::kImage);
    relational.Insert(L"Product", {{7, L"Lumen", 20}, {8, L"Lumen", 30}});
    relational.Insert(
        L"ProductText",
        {{7, 2057, L"A1", L"Spot"}, {7, 1031, L"A1", L"Strahler"}, {8, 2057, L"A2", L"Batten"}});
    image.Insert(L"[_SearchData]", {{1, 1, 7, 2057, 20, L"Lumen", L"A1", L"Spot"},
                                    {2, 1, 7, 1031, 20, L"Lumen", L"A1", L"Strahler"},
                                    {3, 2, 8, 2057, 30, L"Lumen", L"A2", L"Batten"}});

    for (const Catalogue* catalogue : {&relational, &image}) {
        const auto newer = L"SELECT * FROM Find_Newer_ArticleID",
                   older = L"SELECT * FROM Find_Older_ArticleID";
        EXPECT_THAT(catalogue->Rows(newer, {7, L"LUMEN", 19}), ElementsAre(L"7"));
        EXPECT_THAT(catalogue->Rows(newer, {7, L"Lumen", 20}), ElementsAre());
        EXPECT_THAT(catalogue->Rows(older, {7, L"Lumen", 20}), ElementsAre(L"7"));
        EXPECT_THAT(catalogue->Rows(older, {7, L"Lumen", 19}), ElementsAre());
        EXPECT_THAT(catalogue->Rows(older, {7, L"Other", 20}), ElementsAre());
        EXPECT_THAT(catalogue->Rows(L"SELECT ArticleID, TimeStamp FROM Product ORDER BY 1"),
                    ElementsAre(L"7|20", L"8|30"));

        EXPECT_THAT(catalogue->Rows(L"SELECT * FROM _Get_Criterium_SearchQuery", {1031, L"articlename"}),
                    ElementsAre(L"Search_ArticleName"));
        EXPECT_THAT(catalogue->Rows(L"SELECT * FROM _Get_ReturnFieldQuery", {L"Product", L"ArticleName"}),
                    ElementsAre(L"Return_Product"));
        EXPECT_THAT(
            catalogue->Rows(
                L"SELECT DISTINCT S.ArticleID, R.ArticleName FROM Search_ArticleID S, "
                L"Search_ArticleNo A, Search_ArticleName B, Return_Product R WHERE "
                L"A.ArticleID = S.ArticleID AND B.ArticleID = S.ArticleID AND R.ArticleID = S.ArticleID",
                {2057, L"a%", L"s%"}),
            ElementsAre(L"7|Spot"));
    }
}

}  // namespace
}  // namespace vantrel::test
