// Rows that articles share: they are reused where that changes no article, and only there.

#include <functional>
#include <map>

#include "com/text.h"
#include "frame/lamp_selection_data.h"
#include "luminaire/writer/open_catalogue.h"
#include "luminaire/writer/replaced_method.h"
#include "luminaire/writer/shared_names.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

// Stores articles one after another in a single catalogue, numbered from 1. Their rows pile up
// over a test, so what a later article shares depends on those before it.
class SharedRows : public testing::Test {
protected:
    // Stores a plain product as the next article, after `change` has had its way with it.
    Product Store(const std::function<void(const Product&)>& change) {
        const Product product = MakePlainProduct({.articleId = ++articleId_});
        change(product);
        EXPECT_EQ(catalogue_.Save(product), SaveStatus::kAdded);
        return product;
    }

    // Reads the article whose number was given out last, so it is to be called after a save.
    Description ReadLast() { return catalogue_.Read(articleId_); }

    OpenCatalogue catalogue_;
    long articleId_ = 0;
};

TEST_F(SharedRows, ANameKeepsItsIdUnlessALanguageContradictsIt) {
    // The steps build on each other. "Spot" differs from row 1 in 2057 and gets id 2; "spot"
    // matches it regardless of case, and adds its French name to id 2 without changing the stored
    // spelling. "Fluter" contradicts id 1 in 1031 and becomes 3, after which the English name
    // alone finds 1, the lower of two that fit. Names that are all empty share id 5, not id 4,
    // which has a German name, and no names at all give 0.
    const std::pair<ByLanguage<std::wstring>, long> kSteps[] = {
        {{{1031, L"Strahler"}, {2057, L"6\" O'Neil"}}, 1},
        {{{1031, L"Strahler"}, {2057, L"Spot"}}, 2},
        {{{1036, L"Projecteur"}, {2057, L"spot"}}, 2},
        {{{1031, L"Fluter"}, {2057, L"6\" O'Neil"}}, 3},
        {{{2057, L"6\" O'Neil"}}, 1},
        {{{1031, L"Leuchte"}, {2057, L""}}, 4},
        {{{2057, L""}}, 5},
        {{{1036, L"Lampe"}, {2057, L""}}, 6},
        {{{1031, L""}, {2057, L""}}, 5},
        {{}, 0},
    };
    for (const auto& [names, id] : kSteps)
        EXPECT_EQ(WriteSharedName(catalogue_.database, L"Family", names), id);
    EXPECT_THAT(catalogue_.Rows(L"SELECT * FROM Family WHERE FamilyID < 3 ORDER BY FamilyID, LangID"),
                ElementsAre(L"1|1031|Strahler", L"1|2057|6\" O'Neil", L"2|1031|Strahler",
                            L"2|1036|Projecteur", L"2|2057|Spot"));
}

TEST_F(SharedRows, ALampThatDiffersInAnythingGetsARowOfItsOwn) {
    using Lamp = const ComPtr<ILampDataModelDb>&;
    // Axis and first series take the first two numbers, which are the same in both calls. The
    // second series starts one further on and ends with the last number, so 0.8 and 0.9 differ in
    // a single value of that series.
    const auto setFactors = [](Lamp lamp, double last) {
        const double numbers[] = {0.5, 0.75, last};
        Require(lamp->SetLampMaintenanceAxis(2, numbers));
        Require(lamp->SetLampMaintenanceSeries1(2, numbers));
        return lamp->SetLampMaintenanceSeries2(2, numbers + 1);
    };
    const std::function<HRESULT(Lamp)> kChanges[] = {
        [&](Lamp lamp) { return setFactors(lamp, 0.8); },
        [&](Lamp lamp) { return setFactors(lamp, 0.9); },
        [](Lamp) { return S_OK; },
        [](Lamp lamp) { return lamp->put_Load(10.0000001); },
        [](Lamp lamp) { return lamp->put_ColorRenderingIndex(40); },
        [](Lamp lamp) { return lamp->put_LampDataValue1(1); },
        [](Lamp lamp) { return lamp->put_LampDataValue2(2); },
        [](Lamp lamp) { return lamp->put_LampDataValue3(3); },
        [](Lamp lamp) { return lamp->put_LampDataNumber1(4); },
        [](Lamp lamp) { return lamp->put_LampName(kBritishEnglish, B(L"Other")); },
        [](Lamp lamp) {
            const auto photometry =
                Get(LightOf(MakePlainProduct()), &ILightEmittingObjModel::get_PhotometricObj);
            return lamp->AttachPhotometricObj(As<IPhotometricObjModel>(photometry).Get());
        },
    };
    for (const auto& change : kChanges) {
        const Product product = Store([&](const Product& it) { Require(change(LampOf(it))); });
        // The same product is saved again under the next number, and its lamp has to share the row
        // just made. Two articles thus add one row: after the first change articleId_ is 2 and one
        // lamp is expected, after the second 4 and two.
        Require(product->put_ArticleID(++articleId_));
        catalogue_.Save(product);
        EXPECT_EQ(catalogue_.Count(L"LampData"), articleId_ / 2u);
        EXPECT_EQ(catalogue_.Count(L"StdEquipment"), articleId_ / 2u);
    }
}

TEST_F(SharedRows, ALampIsStoredWithItsGroupAndTheFluxOfOne) {
    Store([](const Product& product) {
        // The number of lamps runs from 0 to 6 while the flux stays 600, and the flux of one is
        // stored: 600 / 2 = 300, 600 / 3 = 200 and so on. With 0 lamps there is nothing to divide
        // by, and 600 is kept. The colour rendering indices lie at the edges of their groups, such
        // as 60 for 2B and 59 for 3.
        for (long count = 0; const long ra : {90, 89, 79, 60, 59, 39, 19}) {
            const auto lamp = Create<ILampDataModelDb>(deployment::kLampDataClass);
            Require(lamp->put_ColorRenderingIndex(ra));
            Require(lamp->put_NrLamps(count++));
            Require(lamp->put_Flux(600));
            Require(LightOf(product)->AddLampData(lamp.Get()));
        }
    });
    // LampDataID 1 is the lamp that the plain product brings along.
    EXPECT_THAT(catalogue_.Rows(L"SELECT ColorRenderingGroup, Flux FROM LampData WHERE LampDataID > 1 "
                                L"ORDER BY LampDataID"),
                ElementsAre(L"1A|600", L"1B|600", L"2A|300", L"2B|200", L"3|150", L"4|120", L"0|100"));
}

TEST_F(SharedRows, SpectraGoByTheirNamesButFor3000K) {
    for (const auto& [name, first] : {std::pair{L"Warm", 0.5},
                                      {L"Warm", 0.25},
                                      {L"3000K", 0.5},
                                      {L"3000K", 0.25},
                                      {L"3000K", 0.5},
                                      {L"", 1}}) {
        Store([&](const Product& product) {
            const long wavelengths[] = {380, 385};
            const double values[] = {first, 0.75};
            Require(LampOf(product)->SetSpectrumValues(2, wavelengths, values));
            Require(As<ILampSpectrum>(LampOf(product))->put_SpectrumName(B(name)));
        });
    }
    // The second "Warm" finds the first by its name, so 0.5 stays although it came with 0.25.
    // Under "3000K" the values decide: 0.5 and 0.25 get rows with names of their own, and the
    // second 0.5 finds its row again.
    EXPECT_THAT(catalogue_.Rows(L"SELECT * FROM Spectrum ORDER BY SpectrumID"),
                ElementsAre(L"1|Warm|380\t0.500000\r\n385\t0.750000\r\n",
                            L"2|335f469f6b805cf6e3d469bc5935a92e|380\t0.500000\r\n385\t0.750000\r\n",
                            L"3|bc5266114165a839333d5095853b2605|380\t0.250000\r\n385\t0.750000\r\n"));
    // Six articles leave four lamps, because those with the same spectrum share a row. The
    // spectrum without a name is not stored, and its lamp has 0.
    EXPECT_THAT(catalogue_.Rows(L"SELECT SpectrumID FROM LampData ORDER BY LampDataID"),
                ElementsAre(L"1", L"2", L"3", L"0"));
}

// Stands in for SpectrumValues in the lamp's table of methods, so it needs the same calling
// convention and parameters, with the object as the first. It reports success and two values but
// gives null for both arrays.
HRESULT STDMETHODCALLTYPE PromiseValuesAndGiveNone(ILampDataModel*, long* count, long** wavelengths,
                                                   double** values) {
    *count = 2;
    *wavelengths = nullptr;
    *values = nullptr;
    return S_OK;
}

TEST_F(SharedRows, ASpectrumThatComesWithoutItsValuesIsPassedOver) {
    const Product product = MakePlainProduct();
    const auto lamp = LampOf(product);
    Require(As<ILampSpectrum>(lamp)->put_SpectrumName(B(L"Warm")));
    // Declared after the lamp, so the lamp gets its own methods back before it is released.
    const ReplacedMethod noValues(lamp.Get(), &ILampDataModel::SpectrumValues, &ILampDataModelDb::SaveXml,
                                  PromiseValuesAndGiveNone);
    EXPECT_EQ(catalogue_.Save(product), SaveStatus::kAdded);
    EXPECT_EQ(catalogue_.Count(L"Spectrum"), 0u);
    EXPECT_THAT(catalogue_.Rows(L"SELECT SpectrumID FROM LampData"), ElementsAre(L"0"));
}

TEST_F(SharedRows, ASetOfFactorsGoesByItsChecksumUnlessThatIsTaken) {
    const auto store = [&](double last) {
        Store([&](const Product& product) {
            const double numbers[] = {1, 2, last};
            Require(LightOf(product)->SetMaintenanceFactorAxis(2, numbers));
            Require(LightOf(product)->SetMaintenanceFactorSeries(0, 1, numbers));  // too short
            // Starts at the second number, so series 3 holds 2 and the last one, which is what
            // tells the sets apart.
            Require(LightOf(product)->SetMaintenanceFactorSeries(3, 2, numbers + 1));
        });
    };
    // Takes the id that the set with 0.25 would get, using other factors. That set has to move on
    // to the next number, -1588628588, and the fourth article has to find it there again.
    catalogue_.Insert(L"LightEmittingObjMF", {{-1588628589, 1.0, 9.0, 9.0, 9.0, 9.0}});
    for (const double last : {0.5, 0.25, 0.5, 0.25}) store(last);

    EXPECT_THAT(
        catalogue_.Rows(
            L"SELECT MaintenanceFactorID FROM PossibleLightEmittingObjMF ORDER BY LightEmittingObjID"),
        ElementsAre(L"2114536800", L"-1588628588", L"2114536800", L"-1588628588"));
    // One row from above and two for each of the two sets, one per point of the axis.
    EXPECT_EQ(catalogue_.Count(L"LightEmittingObjMF"), 5u);
    Description read = ReadLast();
    // The short series is filled up with 0 to the length of the axis.
    EXPECT_EQ(read["Item[0].Light[0].MaintenanceFactorSeries[0]"], "1 0");
    EXPECT_EQ(read["Item[0].Light[0].MaintenanceFactorSeries[3]"], "2 0.25");
}

TEST_F(SharedRows, ASelectionSharesARowOnlyWithItsEqual) {
    const LampSelectionData full{1, L"T5", 2, L"O'Neil", L"G5", L"EVG", 58.1234567, 230};
    // Four of the five records depart from the first: one has no socket, one another type, one no
    // voltage, and the last is empty throughout. The second article has to find all five again, so
    // the table holds five rows and not ten.
    std::vector<LampSelectionData> records(5, full);
    records[1].socketType.clear();
    records[2].designationType = 3;
    records[3].voltage = 0;
    records[4] = {};
    const auto select = [&](const Product& product) {
        Require(LightOf(product)->put_LampSelectionRecords(LampSelectionsToVariant(records)));
    };
    Store(select);
    Description original = Describe(Store(select));

    EXPECT_EQ(catalogue_.Count(L"LampSelectionData"), records.size());
    Description read = ReadLast();
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string path = fmt::format("Item[0].Light[0].Selection[{}]", i);
        EXPECT_EQ(read[path], original.at(path));
    }
}

TEST_F(SharedRows, OnlyANumberIsTakenForAUserPropertysIndex) {
    Store([](const Product& product) {
        for (const wchar_t* key : {L"Size", L"Size.cm", L"Size.in", L"Size.2", L"Size.2x", L"Size.",
                                   L"Size.-1", L"a.b.3", L"N.4294967296"}) {
            // The key is also the value, so that each row of the result shows which key it came
            // from. What follows the last dot is an index if it is a number that fits: "a.b.3"
            // gives "a.b" and 3. Otherwise the whole key is the name and the index is -1, as for
            // 4294967296, which is 2 to the power of 32.
            Require(As<IProductExtras>(product)->SetUserProperty(B(key), kGerman, B(L"Name"), B(key)));
        }
    });
    EXPECT_THAT(
        catalogue_.Rows(L"SELECT V.[Value], P.Name, V.LfdNr FROM PossibleProductUserProperties AS V "
                        L"INNER JOIN ProductUserProperty AS P ON P.UserPropertyID = V.UserPropertyID"),
        testing::UnorderedElementsAre(L"Size|Size|-1", L"Size.cm|Size.cm|-1", L"Size.in|Size.in|-1",
                                      L"Size.2|Size|2", L"Size.2x|Size.2x|-1", L"Size.|Size.|-1",
                                      L"Size.-1|Size.-1|-1", L"a.b.3|a.b|3",
                                      L"N.4294967296|N.4294967296|-1"));
}

struct NarrowColumn {
    const wchar_t* table;
    const wchar_t* column;
    const wchar_t* type;
};

class NarrowColumns : public testing::TestWithParam<NarrowColumn> {};

INSTANTIATE_TEST_SUITE_P(, NarrowColumns,
                         testing::Values(NarrowColumn{L"Family", L"Text", L"TEXT(4)"},
                                         NarrowColumn{L"Assortment", L"Text", L"TEXT(1)"},
                                         NarrowColumn{L"LampName", L"Text", L"TEXT(4)"},
                                         NarrowColumn{L"LampColor", L"Text", L"TEXT(4)"},
                                         NarrowColumn{L"Spectrum", L"Name", L"TEXT(4)"},
                                         NarrowColumn{L"LampSelectionData", L"LampType", L"TEXT(4)"},
                                         NarrowColumn{L"LampSelectionData", L"Manufacturer", L"TEXT(4)"},
                                         NarrowColumn{L"LampSelectionData", L"Socket", L"TEXT(4)"},
                                         NarrowColumn{L"LampSelectionData", L"Ballast", L"TEXT(4)"},
                                         NarrowColumn{L"ProductUserProperty", L"Name", L"TEXT(4)"},
                                         NarrowColumn{L"DataItemUserProperty", L"Name", L"TEXT(2)"},
                                         NarrowColumn{L"LampData", L"ColorRenderingGroup", L"TEXT(1)"},
                                         NarrowColumn{L"LampData", L"LDCData", L"TEXT(20)"}),
                         [](const auto& info) {
                             // Table and column together, since several parameters have the same
                             // table and the names of the tests must differ.
                             return com::ToNarrow(std::wstring(info.param.table) + info.param.column);
                         });

// A text that is longer than its column is stored cut, and its row is found again by what was kept of it.
TEST_P(NarrowColumns, FindTheirRowsByWhatTheyKeepOfTheTexts) {
    const auto& [table, column, type] = GetParam();
    OpenCatalogue catalogue;
    catalogue.Redeclare(table, column, type);
    // Counts the rows of the tables that articles share. The table of a new parameter has to be in
    // this list, or at() below throws.
    const auto shared = [&] {
        std::map<std::wstring, size_t> counts;
        for (const wchar_t* name :
             {L"Family", L"Assortment", L"LampName", L"LampColor", L"Spectrum", L"LampSelectionData",
              L"ProductUserProperty", L"ProductUserPropertyText", L"DataItemUserProperty",
              L"DataItemUserPropertyText", L"LampData", L"StdEquipment", L"LampMF", L"LightEmittingObjMF"}) {
            counts[name] = catalogue.Count(name);
        }
        return counts;
    };
    ASSERT_EQ(catalogue.Save(MakeFullProduct({.articleId = 1})), SaveStatus::kAdded);
    const auto counts = shared();
    // The first article must have put something into the narrowed table; otherwise equal counts
    // would prove nothing.
    ASSERT_GT(counts.at(table), 0u);
    for (const long articleId : {2, 3}) {
        ASSERT_EQ(catalogue.Save(MakeFullProduct({.articleId = articleId})), SaveStatus::kAdded);
    }
    // Two more articles with the same contents must not add a row to any of these tables, which
    // they would if the full text were compared with the cut one.
    EXPECT_EQ(shared(), counts);
}

}  // namespace
}  // namespace vantrel::test
