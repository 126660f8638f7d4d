// Updates that are built from catalogues and applied to them.

#include <map>
#include <set>

#include "com/text.h"
#include "luminaire/update/update_test.h"
#include "support/ado_calls.h"
#include "support/catalogue.h"
#include "support/registered_manufacturer.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using TimeStamps = std::map<long, long>;  // by article id
using Texts = std::vector<std::wstring>;

// The statuses follow the order of the operations in the helper, so a test can match them by
// position with the operations that it added.
Numbers Statuses(const Helper& helper) {
    Numbers statuses;
    for (const auto& operation : Operations(helper)) {
        statuses.push_back(Get(operation, &ISLDOperation2::get_Status));
    }
    return statuses;
}

// Each row reads as article id and time stamp, such as "2|25". Sorting by id keeps the result
// independent of the order in which the rows were stored.
std::vector<std::wstring> Articles(const Catalogue& catalogue) {
    return catalogue.Rows(L"SELECT ArticleID, TimeStamp FROM Product ORDER BY ArticleID");
}

// As a script passes them.
com::Variant ArticleIds(const Numbers& ids) {
    // The array is one of variants, not of plain longs. Detach hands each variant over to its
    // array element, so that the temporary doesn't clear what the array now owns.
    com::SafeArray array(VT_VARIANT, ids.size());
    std::ranges::transform(ids, com::LockedArray<VARIANT>(array.Get()).Elements().begin(),
                           [](long id) { return com::Variant(id).Detach(); });
    return {std::move(array), VT_VARIANT};
}

// The set drops duplicates and sorts, so two folders give the same text if they hold the same
// kinds of file, whatever the names and numbers of the files. An empty folder gives an empty text.
std::wstring Extensions(const std::wstring& folder) {
    std::set<std::wstring> extensions;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        extensions.insert(file.path().extension());
    }
    return fmt::format(L"{}", fmt::join(extensions, L" "));
}

// Holds the steps that the tests share: filling a catalogue, applying a helper's operations to it
// and running a single operation from start to end.
class CatalogueUpdate : public UpdateTest {
protected:
    // The result tells whether the update as a whole could run. What became of each operation is
    // read from Statuses afterwards, since a failed operation doesn't make this call fail. One
    // folder serves for all three kinds of file.
    HRESULT Apply(const Helper& helper, const Catalogue& catalogue) const {
        const B files(folder_.Path());
        return helper->UpdatePlugInDatabase(B(L"Anyone"), B(catalogue.Path()), files, files, files);
    }

    // The articles must be new to the catalogue, because each is expected to report that it was
    // added, not replaced.
    void Fill(const Catalogue& catalogue, const TimeStamps& articles) const {
        const Helper helper = NewHelper();
        for (const auto& [id, timeStamp] : articles) Add(helper, id, timeStamp, SLDOP_ADD_ALWAYS);
        Require(Apply(helper, catalogue));
        ASSERT_EQ(Statuses(helper), Numbers(articles.size(), SLDOPSTAT_SUCCESS_ADDED));
    }

    // The operation refers to its product by article id alone, so both calls must be given the
    // same one.
    static void Add(const Helper& helper, long articleId, long timeStamp, tagSLDOperation type) {
        Require(helper->AddProduct(Article(articleId, timeStamp).Get()));
        Require(helper->AddSLDOperation(articleId, type));
    }

    // Applies one operation on article 5, for the catalogue's manufacturer `target`, with a product of
    // `maker` unless that is null, and returns its status.
    long ApplyOne(const Catalogue& catalogue, const wchar_t* maker, const wchar_t* target, long timeStamp,
                  tagSLDOperation type) const {
        const Helper helper = NewHelper();
        Require(helper->Clear());
        // Without a maker the operation has no product, which is enough for a removal. The article
        // is then judged by `target` alone.
        if (maker) Require(helper->AddProduct(MakePlainProduct({maker, 5, timeStamp}).Get()));
        Require(helper->AddSLDOperation(5, type));
        const B files(folder_.Path());
        Require(helper->UpdatePlugInDatabase(B(target), B(catalogue.Path()), files, files, files));
        return Statuses(helper).at(0);
    }
};

// Runs each of its tests twice, once on a relational catalogue and once on one that stores its
// products as images, and expects the same outcome from both.
class EitherLayout : public CatalogueUpdate, public testing::WithParamInterface<Catalogue::Kind> {};

// The names go by index, so they must stay in the order of the values.
INSTANTIATE_TEST_SUITE_P(, EitherLayout,
                         testing::Values(Catalogue::Kind::kRelational, Catalogue::Kind::kImage),
                         [](const auto& info) { return info.index == 0 ? "Relational" : "StoredImage"; });

TEST_P(EitherLayout, TheDifferenceOfTwoEditionsBringsTheOlderUpToDate) {
    const Catalogue older(GetParam());
    Fill(older, {{1, 10}, {2, 20}, {3, 30}, {5, 50}, {6, 60}});
    const Catalogue newer(GetParam());
    Fill(newer, {{2, 25}, {3, 30}, {4, 5}, {5, -1}});

    const Helper publisher = NewHelper();
    // An operation that is held beforehand stays, ahead of those that the comparison adds. Article
    // 3 has version 30 in both editions and would otherwise not be in the update.
    ASSERT_OK(publisher->AddSLDOperation(3, SLDOP_ADD_ALWAYS));
    const B files(folder_.Path());
    ASSERT_OK(publisher->CreateDatabaseDiff(B(older.Path()), B(newer.Path()), files, files, files));
    // Article 2 rose from 20 to 25 and is added if newer (1), 4 is new and always added (2), and 1
    // and 6 are gone from the newer edition and are removed (3). Article 5 fell from 50 to -1 and
    // gets no operation.
    EXPECT_EQ(Summary(publisher), L"BRELLMARK||2@25 3@30 4@5 |3:2 2:1 4:2 1:3 6:3 ");
    ASSERT_OK(publisher->SaveFile(B(folder_ / L"update.sld")));

    const Helper customer = NewHelper();
    ASSERT_OK(customer->LoadFile(B(folder_ / L"update.sld")));
    // The update must also get through to a catalogue whose file is set read-only.
    older.SetReadOnly(true);
    ASSERT_OK(Apply(customer, older));
    // Articles 1 and 6 are gone, 2 and 4 have come from the update, and 5 keeps its 50, as no
    // operation names it.
    EXPECT_THAT(Articles(older), ElementsAre(L"2|25", L"3|30", L"4|5", L"5|50"));
}

TEST_P(EitherLayout, EachOperationReportsWhatBecameOfIt) {
    const Catalogue catalogue(GetParam());
    // All start at 50, so that a stamp of 60 below is newer and one of 40 is older.
    Fill(catalogue, {{1, 50}, {2, 50}, {3, 50}, {4, 50}, {5, 50}, {6, 50}});

    const Helper helper = NewHelper();
    Add(helper, 1, 60, SLDOP_UNDEF);
    Add(helper, 2, 60, SLDOP_ADD_IF_NEWER);
    Add(helper, 3, 40, SLDOP_ADD_IF_NEWER);
    Add(helper, 4, 40, SLDOP_ADD_ALWAYS);
    ASSERT_OK(helper->AddSLDOperation(5, SLDOP_REMOVE));
    ASSERT_OK(helper->AddSLDOperation(6, SLDOP_ADD_ALWAYS));  // without its product
    Add(helper, 7, 70, SLDOP_ADD_IF_NEWER);
    Add(helper, 8, 80, SLDOP_ADD_ALWAYS);

    ASSERT_OK(Apply(helper, catalogue));
    // In the order of articles 1 to 8. An operation of undefined type fails, while an add that
    // lacks its product is left with the undefined status.
    EXPECT_THAT(Statuses(helper),
                ElementsAre(SLDOPSTAT_FAILURE, SLDOPSTAT_SUCCESS_REPLACED, SLDOPSTAT_SUCCESS_NOT_REPLACED,
                            SLDOPSTAT_SUCCESS_REPLACED, SLDOPSTAT_SUCCESS_REMOVED, SLDOPSTAT_UNDEF,
                            SLDOPSTAT_SUCCESS_ADDED, SLDOPSTAT_SUCCESS_ADDED));
    // Article 4 goes back from 50 to 40, because an unconditional add ignores versions, whereas 3
    // keeps its 50. Articles 1 and 6 are as they were.
    EXPECT_THAT(Articles(catalogue),
                ElementsAre(L"1|50", L"2|60", L"3|50", L"4|40", L"6|50", L"7|70", L"8|80"));
}

TEST_P(EitherLayout, AFailedOperationLeavesItsArticleAndTheNextOneIsTried) {
    const Catalogue catalogue(GetParam());
    Fill(catalogue, {{1, 50}});
    const auto rows = catalogue.Dump();

    for (const auto type : {SLDOP_ADD_IF_NEWER, SLDOP_ADD_ALWAYS, SLDOP_REMOVE}) {
        const Helper helper = NewHelper();
        Add(helper, 1, 60, type);
        // The catalogue has no article 2, and removing it still counts as a success. The operation
        // can therefore be repeated in each pass without changing a row, and shows that the update
        // went on after the first one failed.
        ASSERT_OK(helper->AddSLDOperation(2, SLDOP_REMOVE));
        // The call that makes the change depends on the operation: a removal deletes the row, and
        // either add writes it.
        const wchar_t* change = type == SLDOP_REMOVE ? L"Recordset.Delete" : L"Recordset.Update";
        // The failure strikes before the change, at the change and when it is to be made
        // permanent. The helper is the same for all three, so its statuses are set anew by each
        // update.
        for (const wchar_t* call : {L"Connection.BeginTrans", change, L"Connection.CommitTrans"}) {
            SCOPED_TRACE(testing::PrintToString(std::pair(type, call)));
            AdoCalls calls;
            calls.Fail(call);
            ASSERT_OK(Apply(helper, catalogue));
            EXPECT_THAT(Statuses(helper), ElementsAre(SLDOPSTAT_FAILURE, SLDOPSTAT_SUCCESS_REMOVED));
            // The whole content is compared, not just ids and versions, so that a partly written
            // article would show as well.
            ASSERT_EQ(catalogue.Dump(), rows);
        }
    }
}

TEST_P(EitherLayout, AnotherManufacturersArticleUnderTheSameIdStays) {
    const Catalogue shared(GetParam());
    const auto apply = [&](auto... arguments) { return ApplyOne(shared, arguments...); };
    // The article belongs to Fiberstar, while the catalogue is updated for User, a name that
    // matches none of the makers below.
    ASSERT_EQ(apply(L"Fiberstar", L"User", 10, SLDOP_ADD_ALWAYS), SLDOPSTAT_SUCCESS_ADDED);
    const auto rows = shared.Dump();

    for (const auto type : {SLDOP_ADD_IF_NEWER, SLDOP_ADD_ALWAYS, SLDOP_REMOVE}) {
        // Neither Brellmark, the product's maker, nor User holds the article, so even the newer
        // version 20 is refused against the 10 in the catalogue.
        EXPECT_EQ(apply(L"Brellmark", L"User", 20, type), SLDOPSTAT_FAILURE);
    }
    // With no product to name a maker, only the manufacturer of the update is left to compare, and
    // it isn't the holder either.
    EXPECT_EQ(apply(nullptr, L"Brellmark", 0, SLDOP_REMOVE), SLDOPSTAT_FAILURE);
    ASSERT_EQ(shared.Dump(), rows);

    // An article is the update's own under any of its manufacturer's names, and under the catalogue's. Either
    // add asks so; add-if-newer then goes by version.
    EXPECT_EQ(apply(L"Fiberstars", L"User", 5, SLDOP_ADD_IF_NEWER), SLDOPSTAT_SUCCESS_NOT_REPLACED);
    EXPECT_EQ(shared.Dump(), rows);
    EXPECT_EQ(apply(L"Fiberstars", L"User", 20, SLDOP_ADD_IF_NEWER), SLDOPSTAT_SUCCESS_REPLACED);
    EXPECT_EQ(apply(L"Fiberstars", L"User", 30, SLDOP_ADD_ALWAYS), SLDOPSTAT_SUCCESS_REPLACED);
    // The product's maker is a stranger here, but the update is for Fiberstar, who holds the
    // article, and that is enough.
    EXPECT_EQ(apply(L"Lumora", L"Fiberstar", 40, SLDOP_ADD_IF_NEWER), SLDOPSTAT_SUCCESS_REPLACED);
    EXPECT_EQ(apply(L"Lumora", L"Fiberstar", 50, SLDOP_ADD_ALWAYS), SLDOPSTAT_SUCCESS_REPLACED);
    EXPECT_THAT(Articles(shared), ElementsAre(L"5|50"));
    // The replaced article now belongs to Lumora, the maker of the product that replaced it. The
    // lower case shows that names are compared without regard to case.
    EXPECT_EQ(apply(nullptr, L"lumora", 0, SLDOP_REMOVE), SLDOPSTAT_SUCCESS_REMOVED);
    EXPECT_THAT(Articles(shared), testing::IsEmpty());
}

// The stock version queries compare the name through LIKE, which reads "[1]" as a character list, and so find
// no version of it.
TEST_P(EitherLayout, OnlyANewerVersionIsAddedIfNewerWhateverTheName) {
    const Catalogue catalogue(GetParam());
    const auto apply = [&](long timeStamp, tagSLDOperation type) {
        return ApplyOne(catalogue, L"Lux[1]", L"Lux[1]", timeStamp, type);
    };
    ASSERT_EQ(apply(1000, SLDOP_ADD_IF_NEWER), SLDOPSTAT_SUCCESS_ADDED);
    const auto rows = catalogue.Dump();

    // The version held, 1000, must be found despite the brackets in the name. If it were not,
    // version 1 would pass for a first one and be written over it.
    EXPECT_EQ(apply(1, SLDOP_ADD_IF_NEWER), SLDOPSTAT_SUCCESS_NOT_REPLACED);
    EXPECT_EQ(catalogue.Dump(), rows);
    // An equal version counts as new enough and is written again, so the status says replaced
    // although the content stays the same.
    EXPECT_EQ(apply(1000, SLDOP_ADD_IF_NEWER), SLDOPSTAT_SUCCESS_REPLACED);
    EXPECT_EQ(catalogue.Dump(), rows);
    // The unconditional add takes the catalogue back from 1000 to 1.
    EXPECT_EQ(apply(1, SLDOP_ADD_ALWAYS), SLDOPSTAT_SUCCESS_REPLACED);
    EXPECT_THAT(Articles(catalogue), ElementsAre(L"5|1"));
}

// A relational catalogue's Manufacturer column may hold 50 characters, as Access gives a new one; a stored
// image's search row holds 255. Each name is compared as the catalogue would keep it.
TEST_P(EitherLayout, AnArticleIsKnownByWhatTheCatalogueKeepsOfItsMakersName) {
    const Catalogue catalogue(GetParam());
    const bool image = GetParam() == Catalogue::Kind::kImage;
    if (!image) catalogue.Redeclare(L"Product", L"Manufacturer", L"TEXT(50)");
    // The name is longer than its column, and the cut falls among the x's. A stored image keeps
    // 255 of 300 characters, 254 M's and one x; a relational catalogue keeps 50 of 60, 49 M's and
    // one x.
    const std::wstring maker = std::wstring(image ? 254 : 49, L'M') + std::wstring(image ? 46 : 11, L'x');
    const auto apply = [&](const wchar_t* product, const std::wstring& target, long timeStamp,
                           tagSLDOperation type) {
        return ApplyOne(catalogue, product, target.c_str(), timeStamp, type);
    };

    // The product's maker,
    EXPECT_EQ(apply(maker.c_str(), L"User", 100, SLDOP_ADD_IF_NEWER), SLDOPSTAT_SUCCESS_ADDED);
    // Compared in full, the name would differ from the shortened one in the catalogue, and the
    // maker would be refused its own article.
    EXPECT_EQ(apply(maker.c_str(), L"User", 100, SLDOP_ADD_IF_NEWER), SLDOPSTAT_SUCCESS_REPLACED);
    const auto rows = catalogue.Dump();
    // The version must be found under the shortened name too, or 50 would replace the newer 100.
    EXPECT_EQ(apply(maker.c_str(), L"User", 50, SLDOP_ADD_IF_NEWER), SLDOPSTAT_SUCCESS_NOT_REPLACED);
    EXPECT_EQ(catalogue.Dump(), rows);
    EXPECT_EQ(apply(maker.c_str(), L"User", 50, SLDOP_ADD_ALWAYS), SLDOPSTAT_SUCCESS_REPLACED);
    // the update's,
    EXPECT_EQ(apply(maker.c_str(), L"User", 0, SLDOP_REMOVE), SLDOPSTAT_SUCCESS_REMOVED);
    EXPECT_THAT(Articles(catalogue), testing::IsEmpty());
    // and the catalogue's owner.
    EXPECT_EQ(apply(maker.c_str(), L"User", 60, SLDOP_ADD_ALWAYS), SLDOPSTAT_SUCCESS_ADDED);
    // Lumora doesn't hold the article. The add succeeds only because the long name that the update
    // is for is matched with what the column kept of it.
    EXPECT_EQ(apply(L"Lumora", maker, 70, SLDOP_ADD_ALWAYS), SLDOPSTAT_SUCCESS_REPLACED);
    EXPECT_THAT(Articles(catalogue), ElementsAre(L"5|70"));
}

// A column that cuts the holder's name keeps it as one of the holder's spellings would be kept: any of them
// holds the article. What it keeps is no spelling of its own: a name that it cuts to another manufacturer's
// alias is not that manufacturer's.
TEST_P(EitherLayout, AnArticleIsHeldUnderEachSpellingAsItsColumnWouldKeepIt) {
    struct Case {
        // The type that the Manufacturer column is given, whose number is how many characters it
        // keeps.
        const wchar_t* width;
        // The maker of the article that is in the catalogue before the update.
        const wchar_t* holder;
        tagSLDOperation type;
        const wchar_t* maker;  // the product's, and so the update's
        // The manufacturer for whom the update is applied.
        const wchar_t* owner;
        // What the update must report, the first add being checked separately.
        long status;
    };
    constexpr long kReplaced = SLDOPSTAT_SUCCESS_REPLACED, kRemoved = SLDOPSTAT_SUCCESS_REMOVED,
                   kRefused = SLDOPSTAT_FAILURE;
    // "THORN LIGHTING LIMITED" has 22 characters, so a column of 20 keeps "THORN LIGHTING LIMIT".
    // In the first rows that long name belongs to the update and the short one is stored; further
    // down it is the stored one that was cut. In the refused rows, SIEMENSSTADT would be kept as
    // "SIEMENSS" in a column of 8, which must not make it the holder.
    const Case cases[] = {
        // Longer than the column: the holder's other name,
        {L"TEXT(20)", L"THORN", SLDOP_ADD_ALWAYS, L"THORN LIGHTING LIMITED", L"User", kReplaced},
        {L"TEXT(20)", L"THORN", SLDOP_ADD_IF_NEWER, L"THORN LIGHTING LIMITED", L"User", kReplaced},
        {L"TEXT(20)", L"THORN", SLDOP_ADD_ALWAYS, L"Lumora", L"THORN LIGHTING LIMITED", kReplaced},
        {L"TEXT(16)", L"ZUMTOBEL", SLDOP_ADD_ALWAYS, L"Zumtobel Lighting", L"User", kReplaced},
        {L"TEXT(9)", L"FIBERSTAR", SLDOP_REMOVE, L"FIBERSTARS", L"User", kRemoved},
        // or the name that the column cut,
        {L"TEXT(12)", L"PHILIPSLEUCHTEN", SLDOP_REMOVE, L"AEG", L"User", kRemoved},
        {L"TEXT(12)", L"PHILIPSLEUCHTEN", SLDOP_ADD_ALWAYS, L"aeg", L"User", kReplaced},
        {L"TEXT(12)", L"PHILIPSLEUCHTEN", SLDOP_ADD_IF_NEWER, L"AEG", L"User", kReplaced},
        {L"TEXT(20)", L"THORN LIGHTING LIMITED", SLDOP_ADD_ALWAYS, L"THORN", L"User", kReplaced},
        {L"TEXT(20)", L"THORN LIGHTING LIMITED", SLDOP_ADD_IF_NEWER, L"Thorn", L"User", kReplaced},
        {L"TEXT(20)", L"THORN LIGHTING LIMITED", SLDOP_REMOVE, L"THORN", L"User", kRemoved},
        {L"TEXT(20)", L"THORN LIGHTING LIMITED", SLDOP_REMOVE, L"Lumora", L"Jakobsson", kRemoved},
        // but not a stranger whose name the column cuts to an alias of the holder's.
        {L"TEXT(8)", L"SITECO", SLDOP_ADD_ALWAYS, L"SIEMENSSTADT", L"User", kRefused},
        {L"TEXT(8)", L"SITECO", SLDOP_ADD_IF_NEWER, L"SIEMENSSTADT", L"User", kRefused},
        {L"TEXT(8)", L"SITECO", SLDOP_REMOVE, L"SIEMENSSTADT", L"User", kRefused},
        {L"TEXT(8)", L"SITECO", SLDOP_ADD_ALWAYS, L"Lumora", L"SIEMENSSTADT", kRefused},
        {L"TEXT(20)", L"OSRAM", SLDOP_ADD_ALWAYS, L"OSRAM LEUCHTEN GMBH & CO", L"User", kRefused},
    };
    const bool image = GetParam() == Catalogue::Kind::kImage;
    for (const Case& step : cases) {
        SCOPED_TRACE(
            com::ToNarrow(fmt::format(L"{} in {}: operation {} of {} for {}", step.holder, step.width,
                                      static_cast<int>(step.type), step.maker, step.owner)));
        // Each case needs a catalogue of its own, as it changes the column's width and leaves its
        // own rows.
        const Catalogue catalogue(GetParam());
        // The width must be set before the holder's article goes in, so that the name is cut as it
        // is stored. The two layouts keep the name in different tables.
        catalogue.Redeclare(image ? L"_SearchData" : L"Product", L"Manufacturer", step.width);
        ASSERT_EQ(ApplyOne(catalogue, step.holder, L"User", 10, SLDOP_ADD_ALWAYS), SLDOPSTAT_SUCCESS_ADDED);
        const auto rows = catalogue.Dump();

        // Version 20 is newer than the 10 in the catalogue, so an add-if-newer can't be held back
        // by its version, and the outcome depends on the names alone.
        EXPECT_EQ(ApplyOne(catalogue, step.maker, step.owner, 20, step.type), step.status);
        if (step.status == kRefused) {
            EXPECT_EQ(catalogue.Dump(), rows);
        } else {
            // A removal leaves no rows and a replacement leaves exactly one, now with version 20.
            EXPECT_EQ(Articles(catalogue), Texts(step.status == kRemoved ? 0 : 1, L"5|20"));
        }
    }
}

TEST_F(CatalogueUpdate, AManufacturerIsKnownByItsOtherNames) {
    const RegisteredManufacturer maker(L"Fiberstar");
    // Opens the database that the registration points to, so that the test can see what
    // UpdatePlugIn writes there.
    const Catalogue registered(Catalogue::Kind::kImage, maker.DatabasePath());
    const Helper helper = NewHelper();
    ASSERT_OK(helper->AddProduct(MakePlainProduct({L"Fiberstars", 5, 10}).Get()));
    ASSERT_OK(helper->AddSLDOperation(5, SLDOP_ADD_IF_NEWER));
    // Only a name is passed, and the catalogue is found through its registration. The product's
    // maker, "Fiberstars", is accepted for the registered "Fiberstar".
    ASSERT_OK(helper->UpdatePlugIn(B(maker.Name())));
    EXPECT_THAT(Articles(registered), ElementsAre(L"5|10"));
}

TEST_F(CatalogueUpdate, ChosenArticlesTravelWithTheirFilesToARegisteredCatalogue) {
    const RegisteredManufacturer maker(L"Corvella");
    const Catalogue registered(Catalogue::Kind::kRelational, maker.DatabasePath());
    const Catalogue source(Catalogue::Kind::kRelational);
    source.DropLdcData();  // so that the photometry lies in its folder alone
    // Each kind of file has a folder of its own, so that files taken from or put into the wrong
    // one would show in the comparison at the end.
    const ScratchFolder photometry, pictures, models;
    const B ldc(photometry.Path()), picture(pictures.Path()), m3d(models.Path());

    // Both products go into the same source catalogue under the registered manufacturer's name,
    // although the second was made by Lumora.
    for (const ProductOptions& options : {ProductOptions{L"Corvella", 1}, {L"Lumora", 2, 100, 1}}) {
        const Helper filler = NewHelper();
        ASSERT_OK(filler->AddProduct(MakeFullProduct(options).Get()));
        ASSERT_OK(filler->AddSLDOperation(options.articleId, SLDOP_ADD_ALWAYS));
        ASSERT_OK(filler->UpdatePlugInDatabase(B(maker.Name()), B(source.Path()), ldc, picture, m3d));
    }

    // The catalogue lacks 3, and 2 is another manufacturer's.
    const Helper helper = NewHelper();
    // The call succeeds although two of the three ids yield nothing. Article 1 alone is taken,
    // with an add-if-newer operation.
    ASSERT_OK(helper->CreateFromDatabase(ArticleIds({3, 1, 2}), B(source.Path()), ldc, picture, m3d));
    ASSERT_EQ(Summary(helper), L"CORVELLA||1@100 |1:1 ");

    // The update belongs to Corvella and is refused for another manufacturer. The lower-case
    // spelling of the right one is accepted two lines on.
    EXPECT_HR(helper->UpdatePlugIn(B(L"Lumora")), E_FAIL);
    registered.SetReadOnly(true);
    ASSERT_OK(helper->UpdatePlugIn(B(L"corvella")));
    EXPECT_THAT(Statuses(helper), ElementsAre(SLDOPSTAT_SUCCESS_ADDED));
    EXPECT_THAT(Articles(registered), ElementsAre(L"1|100"));

    const std::pair<std::wstring, std::wstring> folders[] = {{photometry.Path(), maker.LvkFolder()},
                                                             {pictures.Path(), maker.PictureFolder()},
                                                             {models.Path(), maker.MacroFolder()}};
    for (const auto& [from, to] : folders) {
        // Two empty folders would compare equal as well, so the source must be seen to hold files
        // first.
        EXPECT_NE(Extensions(from), L"");
        EXPECT_EQ(Extensions(to), Extensions(from));
    }
}

TEST_F(CatalogueUpdate, WhatCannotStartIsReturnedAndChangesNothing) {
    const Catalogue catalogue(Catalogue::Kind::kImage);
    Fill(catalogue, {{1, 50}});
    // A database that exists and opens but lacks the table that a comparison needs.
    const Catalogue lamps(Catalogue::Kind::kLamps);
    const B good(catalogue.Path()), missing(folder_ / L"missing.mdb"), maker(L"Brellmark");
    constexpr HRESULT kNotFound = com::FromWin32(ERROR_FILE_NOT_FOUND);
    constexpr BSTR none = nullptr;

    // A helper that holds nothing has nothing to apply, whether to a registered catalogue or to
    // one given by its path.
    EXPECT_HR(NewHelper()->UpdatePlugIn(maker), E_FAIL);
    EXPECT_HR(Apply(NewHelper(), catalogue), E_FAIL);

    const Helper helper = FilledHelper();
    // A null path is an invalid argument, while a path without a file behind it returns the
    // system's own not-found code.
    EXPECT_HR(helper->CreateDatabaseDiff(none, good, none, none, none), E_INVALIDARG);
    EXPECT_HR(helper->CreateDatabaseDiff(missing, good, none, none, none), kNotFound);
    EXPECT_HR(helper->CreateDatabaseDiff(good, missing, none, none, none), kNotFound);
    // The first catalogue is in order and only the second is unsuitable, so its error must come
    // through as well.
    EXPECT_HR(helper->CreateDatabaseDiff(good, B(lamps.Path()), none, none, none), ado::kNoSuchTable);
    EXPECT_HR(helper->CreateFromDatabase(ArticleIds({1}), none, none, none, none), E_INVALIDARG);
    // The ids must come as an array, and a single number is refused even if the catalogue has that
    // article.
    EXPECT_HR(helper->CreateFromDatabase(com::Variant(1), good, none, none, none), DISP_E_BADVARTYPE);
    EXPECT_HR(helper->CreateFromDatabase(ArticleIds({1}), missing, none, none, none), kNotFound);
    EXPECT_HR(helper->UpdatePlugIn(none), E_INVALIDARG);
    EXPECT_HR(helper->UpdatePlugInDatabase(none, good, none, none, none), E_INVALIDARG);
    EXPECT_HR(helper->UpdatePlugInDatabase(maker, missing, none, none, none), kNotFound);
    // One helper goes through all the refused calls, so anything that one of them dropped, added
    // or marked would show here.
    EXPECT_EQ(Summary(helper), kFilled);
    EXPECT_THAT(Statuses(helper), testing::Each(SLDOPSTAT_UNDEF));

    const Helper unregistered = NewHelper();
    ASSERT_OK(unregistered->AddProduct(MakePlainProduct({L"Unregistered", 7}).Get()));
    ASSERT_OK(unregistered->AddSLDOperation(7, SLDOP_ADD_ALWAYS));
    // Only failure is asked for, not a certain code. As the update never started, its operation
    // has no status yet.
    EXPECT_TRUE(FAILED(unregistered->UpdatePlugIn(B(L"Unregistered"))));
    EXPECT_THAT(Statuses(unregistered), testing::Each(SLDOPSTAT_UNDEF));
}

}  // namespace
}  // namespace vantrel::test
