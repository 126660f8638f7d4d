/*
 * Tests how the folders and catalogue of a registered manufacturer are found for a country, and
 * how the catalogue is then opened. The fixture registers a maker with default values and a second
 * set for one country. Lookups fall back from the country to the defaults, and the helper and the
 * search object open the file that the lookup names.
 */
#include "database/registrator_helper.h"

#include "database/database_fixture.h"
#include "database/write_query_helper.h"
#include "support/registered_manufacturer.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

constexpr long kGermany = 49;

// The maker is declared first, so it is registered before the helper is created and remains so
// until the helper is gone.
class RegistratorHelper : public testing::Test {
protected:
    RegistratorHelper() { maker.AddCountry(kGermany); }

    const RegisteredManufacturer maker{L"Lumora"};
    CRegistratorHelper helper;
};

TEST_F(RegistratorHelper, ACountryWithoutValuesOfItsOwnGetsTheDefaults) {
    std::wstring path;
    // Each pair is the country asked for and the one whose values are expected. Country 1 has
    // none, so it gets those of 0, the defaults.
    for (const auto& [country, served] : {std::pair{kGermany, kGermany}, {1, 0}}) {
        ASSERT_OK(helper.GetDatabasePath(maker.Name(), country, path));
        EXPECT_EQ(path, maker.DatabasePath(served));
        EXPECT_EQ(helper.GetLVKPath(country), maker.LvkFolder(served));
        EXPECT_EQ(helper.GetPicturePath(country), maker.PictureFolder(served));
        EXPECT_EQ(helper.GetMacroPath(country), maker.MacroFolder(served));
    }
    EXPECT_HR(helper.GetDatabasePath(L"Nobody", 1, path), 0x80070002);
    EXPECT_EQ(path, maker.DatabasePath());
}

TEST_F(RegistratorHelper, OpeningForWritingClearsTheReadOnlyAttributeUnlessToldToKeepIt) {
    const Catalogue german(Catalogue::Kind::kImage, maker.DatabasePath(kGermany));
    german.SetReadOnly(true);
    // Keeping the attribute has to be tried first, since the other round clears it from the file.
    for (const bool keepReadOnly : {true, false}) {
        CDatabaseBase database;
        ASSERT_OK(helper.OpenDatabaseForWriting(maker.Name(), kGermany, 1031, keepReadOnly, database));
        EXPECT_EQ(database.GetFileName(), german.Path());
        // Writing must fail exactly when the attribute was kept, although the open itself succeeds
        // both times.
        EXPECT_EQ(FAILED(Thrown([&] { CWriteQueryHelperBase(database, L"ULD").Add({1}); })), keepReadOnly);
    }
}

TEST_F(RegistratorHelper, TheSearchOpensTheCountrysCatalogueAndKeepsItAfterAFailure) {
    const Catalogue german(Catalogue::Kind::kImage, maker.DatabasePath(kGermany));
    german.Insert(L"[_SearchData]", {{1, 1, 10}});
    const auto search = Create<IStdQuery>(CLSID_StdQuery);
    ASSERT_OK(search->OpenDatabase(B(maker.Name()), 1031, kGermany));
    EXPECT_EQ(Get(As<IDatabase>(Get(search, &IStdQuery::get_Database)), &IDatabase::get_Language), 1031);

    // A catalogue was created for kGermany alone, so the default path leads to no file.
    EXPECT_HR(search->OpenDatabase(B(maker.Name()), 1036, 0), 0x80070002);  // the file is missing
    EXPECT_HR(search->OpenDatabase(B(L"Nobody"), 1040, kGermany), 0x80070002);
    // The language follows the last attempt, even a failed one, while the search below still runs
    // in the catalogue opened first and finds its article 10.
    EXPECT_EQ(Get(search, &IStdQuery::get_Language).lVal, 1040);
    EXPECT_THAT(ReadRecords(As<IQuery>(Get(search, &IStdQuery::ExecuteSearchQuery))), ElementsAre(L"10"));
}

}  // namespace
}  // namespace vantrel::test
