/*
 * Runs the ready-made lamp queries against a catalogue of the lamp kind and compares the rows they
 * yield with rows inserted just before. Each query object is built from an open database and its
 * arguments, then drained by AllRows, which alternates NextRow and ReadRow. Missing rows, null
 * columns, a missing stored query and a read error are told apart, since the first three give
 * empty results and the last one must throw.
 */
#include "database/lamp_queries.h"

#include "database/database_fixture.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// The row type is taken from ReadRow, so the same helper serves queries that yield structs and
// those that yield plain texts. NextRow comes before the first ReadRow as well, which makes an
// empty result end the loop at once.
template <class Query>
auto AllRows(Query query) {
    std::vector<decltype(query.ReadRow())> rows;
    while (query.NextRow()) rows.push_back(query.ReadRow());
    return rows;
}

class LampQueries : public testing::Test {
protected:
    // The query objects need an open database, so a failed open stops the test here.
    LampQueries() { Require(database.OpebMDBFile(catalogue.Path(), 0)); }

    const Catalogue catalogue{Catalogue::Kind::kLamps};
    CDatabaseBase database;
};

TEST_F(LampQueries, EveryColumnOfALampLandsInItsField) {
    const com::Bytes picture{0, 255, 6};
    // After the ID, the value in column n is built from n: 100 + n for whole numbers, n + 0.5 for
    // doubles and n itself for texts. The load in column 11 is thus 11.5, and a field read from a
    // neighbouring column shows up at once. The control gear continues with 30.5 and 131.
    catalogue.Insert(L"Lamp", {{7,    100,   1.5,  L"2", L"3", 4.5,  L"5", picture, 107,  L"8", L"9",
                                110,  11.5,  12.5, 13.5, 14.5, 115,  16.5, 17.5,    18.5, 19.5, L"20",
                                21.5, L"22", 123,  124,  125,  26.5, 27.5, 28.5,    129}});
    // Lamp 8 has nothing but its ID, to show that a picture that was never set reads as empty.
    catalogue.Insert(L"Lamp", {{8}});
    catalogue.Insert(L"ControlGear", {{7, L"EVG", 30.5, 131}, {7, L"KVG", 9.0, 2}});

    // at(0) throws when there is no row, so an empty result fails the test cleanly.
    const LampRow lamp = AllRows(CGetLampWithControlGear(database, L"EVG", 7)).at(0);
    EXPECT_THAT((std::vector{lamp.number0, lamp.number7, lamp.number10, lamp.number15, lamp.number23,
                             lamp.number24, lamp.colorTextId, lamp.number29, lamp.controlGearNumber}),
                ElementsAre(100, 107, 110, 115, 123, 124, 125, 129, 131));
    EXPECT_THAT(
        (std::vector{lamp.value1, lamp.value4, lamp.load, lamp.value12, lamp.flux, lamp.value14, lamp.value16,
                     lamp.value17, lamp.value18, lamp.value19, lamp.value21, lamp.value26, lamp.value27,
                     lamp.value28, lamp.controlGearLoad}),
        ElementsAre(1.5, 4.5, 11.5, 12.5, 13.5, 14.5, 16.5, 17.5, 18.5, 19.5, 21.5, 26.5, 27.5, 28.5, 30.5));
    EXPECT_THAT((Texts{lamp.photometryFile, lamp.photometryText, lamp.pictureFile, lamp.string8, lamp.string9,
                       lamp.string20, lamp.string22, lamp.controlGear}),
                ElementsAre(L"2", L"3", L"5", L"8", L"9", L"20", L"22", L"EVG"));
    EXPECT_EQ(lamp.picture, picture);

    EXPECT_EQ(AllRows(CGetLamp(database, 7)).at(0).number29, 129);
    EXPECT_THAT(AllRows(CGetLamp(database, 8)).at(0).picture, IsEmpty());
    EXPECT_THAT(AllRows(CGetLamp(database, 9)), IsEmpty());
    // An empty name of the control gear does not restrict the result, so both gears of lamp 7 are
    // found.
    EXPECT_EQ(AllRows(CGetLampWithControlGear(database, L"", 7)).size(), 2u);
    EXPECT_THAT(AllRows(CGetAllControlGearsFromLampID(database, 7)), ElementsAre(L"EVG", L"KVG"));
}

TEST_F(LampQueries, ReadsTextsFactorsAndSpectra) {
    catalogue.Insert(L"LampText", {{7, 1031, L"a", {}, L"c"}, {8, 1031, L"x", L"y", L"z"}});
    catalogue.Insert(L"ColorText", {{3, 2057, L"warm"}});
    catalogue.Insert(L"MaintenanceFactor", {{7, 100.0, 0.9, 0.8}});
    catalogue.Insert(L"Spectrum", {{7, 380, 0.5}, {7, 385, 0.75}});

    EXPECT_THAT(AllRows(CGetText(database, 7)), ElementsAre(FieldsAre(1031, L"a", L"", L"c")));
    EXPECT_THAT(AllRows(CGetColorText(database, 3)), ElementsAre(FieldsAre(2057, L"warm")));
    EXPECT_THAT(AllRows(CGetMaintenanceFactors(database, 7)), ElementsAre(FieldsAre(100.0, 0.9, 0.8)));
    EXPECT_THAT(AllRows(CGetSpectrum(database, 7)), ElementsAre(FieldsAre(380, 0.5), FieldsAre(385, 0.75)));

    AdoCalls calls;
    // A failed move must not pass for the end of the rows, or a spectrum would be cut short
    // unnoticed.
    calls.Fail(L"Recordset.MoveNext", 1, kDiskError);
    EXPECT_HR(Thrown([&] { AllRows(CGetSpectrum(database, 7)); }), kDiskError);

    // A catalogue without the stored query counts as one without such data: the result is empty
    // and nothing is thrown.
    catalogue.Execute(L"DROP PROCEDURE Get_Spectrum");
    EXPECT_THAT(AllRows(CGetSpectrum(database, 7)), IsEmpty());
}

}  // namespace
}  // namespace vantrel::test
