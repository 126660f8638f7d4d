// Which article gives way to which, and what a removal takes with it.

#include <fmt/xchar.h>

#include "com/text.h"
#include "database/write_query_helper.h"
#include "luminaire/writer/open_catalogue.h"
#include "luminaire/writer/replaced_method.h"
#include "luminaire/writer/version_queries.h"

namespace vantrel::test {
namespace {

using enum SaveStatus;
using testing::ElementsAre;

// Runs each of its tests twice, against a relational catalogue and against one that stores
// products as images, so that both layouts have to give the same answers. Googletest builds a new
// fixture for each run, and `catalogue_` with it, so nothing carries over. A test that changes the
// queries or the maker in a loop opens its own catalogue from `GetParam()` instead.
class EitherLayout : public testing::TestWithParam<Kind> {
protected:
    OpenCatalogue catalogue_{GetParam()};
};

// With the prefix left empty and the name taken from the kind, a run is listed as
// "EitherLayout.<test>/Image" or "/Relational" rather than by its index.
INSTANTIATE_TEST_SUITE_P(, EitherLayout, testing::Values(Kind::kRelational, Kind::kImage),
                         [](const auto& test) {
                             return test.param == Kind::kImage ? "Image" : "Relational";
                         });

// The seed ends up in the article's name (seed 2 gives "Downlight 2"), so reading the name back
// shows which version is stored.
TEST_P(EitherLayout, OnlyAReplacementPutsAnOlderVersionOverANewerOne) {
    EXPECT_EQ(catalogue_.Save(MakePlainProduct({.timeStamp = 10, .seed = 1})), kAdded);
    EXPECT_EQ(catalogue_.Save(MakePlainProduct({.timeStamp = 20, .seed = 2})), kReplaced);
    const auto rows = catalogue_.Dump();
    // An equal time stamp is enough to replace. The dump must come out the same, so replacing a
    // version by itself may neither leave rows behind nor change their ids.
    EXPECT_EQ(catalogue_.Save(MakePlainProduct({.timeStamp = 20, .seed = 2})), kReplaced);
    EXPECT_EQ(catalogue_.Dump(), rows);
    // 19 is just below the stored 20, so Save refuses it and must leave every row as it was.
    const Product older = MakePlainProduct({.timeStamp = 19, .seed = 3});
    EXPECT_EQ(catalogue_.Save(older), kNewerIsPresent);
    EXPECT_EQ(catalogue_.Dump(), rows);
    EXPECT_EQ(catalogue_.Read(4711)["ArticleName[2057]"], "Downlight 2");

    SaveStatus status{};
    // This call does not weigh the time stamps: 19 goes over 20. Its return value tells only that
    // the call worked, and what became of the article comes back in `status`.
    EXPECT_OK(ReplaceProductInDatabase(catalogue_.context, *older.Get(), status));
    EXPECT_EQ(status, kReplaced);
    EXPECT_EQ(catalogue_.Read(4711)["ArticleName[2057]"], "Downlight 3");
    // There is no article 5 yet, so the same call adds it.
    EXPECT_OK(
        ReplaceProductInDatabase(catalogue_.context, *MakePlainProduct({.articleId = 5}).Get(), status));
    EXPECT_EQ(status, kAdded);
}

// The catalogue's own version queries may take the name as a pattern, or pass it over.
TEST_P(EitherLayout, AnotherManufacturersArticleKeepsItsId) {
    for (const std::wstring_view versionQueries : {std::wstring_view(), kAnyManufacturer}) {
        OpenCatalogue catalogue(GetParam());
        catalogue.Execute(versionQueries);
        ASSERT_EQ(catalogue.Save(MakePlainProduct()), kAdded);
        const auto rows = catalogue.Dump();
        // All but the first match "Brellmark" as patterns.
        for (const wchar_t* manufacturer : {L"Lumora", L"", L"Brell*", L"Brellmar_"}) {
            // The maker is decided before the time stamp counts: an earlier and a later version
            // are refused alike, with kFailed and not kNewerIsPresent.
            for (const long timeStamp : {1, 100, 1000}) {
                EXPECT_EQ(catalogue.Save(MakePlainProduct({manufacturer, 4711, timeStamp})), kFailed)
                    << manufacturer << timeStamp;
            }
        }
        EXPECT_EQ(catalogue.Dump(), rows);

        // Case does not make another manufacturer.
        EXPECT_EQ(catalogue.Save(MakePlainProduct({L"BRELLMARK"})), kReplaced);
        // Only an update knows a manufacturer by its other names.
        EXPECT_EQ(catalogue.Save(MakePlainProduct({L"Fiberstar", 6})), kAdded);
        EXPECT_EQ(catalogue.Save(MakePlainProduct({L"Fiberstars", 6})), kFailed);
        // A name that is itself a pattern must still be taken literally when it is compared with
        // the stored one, or the second save would not know its own article.
        EXPECT_EQ(catalogue.Save(MakePlainProduct({L"A*B", 5})), kAdded);
        EXPECT_EQ(catalogue.Save(MakePlainProduct({L"A*B", 5})), kReplaced);
    }
}

// As the catalogue's own query for older versions may pass over an equal time stamp.
TEST_P(EitherLayout, AnArticleIsNeverStoredTwiceOver) {
    // Now a stored version of the same time stamp is returned by neither query. Save must still
    // notice it, or the article would be added a second time beside the first.
    catalogue_.Execute(kOlderBeforeTheTimeStamp);
    const Product product = MakePlainProduct({.seed = 1});
    ASSERT_EQ(catalogue_.Save(product), kAdded);
    const auto rows = catalogue_.Dump();
    EXPECT_EQ(catalogue_.Save(product), kReplaced);
    EXPECT_EQ(catalogue_.Dump(), rows);

    EXPECT_EQ(catalogue_.Save(MakePlainProduct({.seed = 2})), kReplaced);
    EXPECT_EQ(catalogue_.Read(4711)["ArticleName[2057]"], "Downlight 2");
    // A version left behind would make this 2: its image in the one layout, its item in the other.
    EXPECT_EQ(catalogue_.Count(GetParam() == Kind::kImage ? L"ULD" : L"DataItem"), 1u);
}

// The stock version queries compare the name through LIKE, which reads "[1]" and "[a-z]" as character lists,
// and so find no version of these.
TEST_P(EitherLayout, AVersionThatTheQueriesPassOverGoesByItsTimeStamp) {
    // As a pattern, "Lux[1]" matches "Lux1" but not "Lux[1]" itself, so the row is there although
    // the queries return nothing.
    for (const wchar_t* manufacturer : {L"Lux[1]", L"Lux[a-z]"}) {
        SCOPED_TRACE(com::ToNarrow(manufacturer));
        OpenCatalogue catalogue(GetParam());
        const Product stored = MakePlainProduct({manufacturer, 4711, 1000, 1});
        const Product older = MakePlainProduct({manufacturer, 4711, 1, 2});
        ASSERT_EQ(catalogue.Save(stored), kAdded);
        const auto rows = catalogue.Dump();

        // With no answer from the queries, Save has to compare the time stamps itself: 1 is older
        // than the stored 1000. Taking the empty answer for a new article would store it twice.
        EXPECT_EQ(catalogue.Save(older), kNewerIsPresent);
        EXPECT_EQ(catalogue.Dump(), rows);
        EXPECT_EQ(catalogue.Read(4711)["TimeStamp"], "1000");
        EXPECT_EQ(catalogue.Save(stored), kReplaced);
        EXPECT_EQ(catalogue.Dump(), rows);

        catalogue.Execute(kAnyManufacturer);  // whose queries find it
        // Find_Newer_ArticleID now returns the row, as 1000 > 1, and the outcome has to be the
        // same by this way too.
        EXPECT_EQ(catalogue.Save(older), kNewerIsPresent);
        EXPECT_EQ(catalogue.Dump(), rows);
    }
}

// The stock relational schema gives Product.Manufacturer 255 characters, as does a stored image's search row;
// Access gives a new text column 50.
TEST_P(EitherLayout, AnArticlesMakerIsKnownByWhatTheCatalogueKeepsOfTheName) {
    const bool image = GetParam() == Kind::kImage;
    if (!image) catalogue_.Redeclare(L"Product", L"Manufacturer", L"TEXT(50)");
    // The catalogue keeps one character less than the column's width: 49 of 50, or 254 of 255. The
    // full names are longer than either column, with 49 + 10 = 59 and 254 + 46 = 300 characters.
    const std::wstring kept(image ? 254 : 49, L'M');
    const std::wstring maker = kept + (image ? std::wstring(46, L'x') : L"Luminaires");
    const auto save = [&](const std::wstring& manufacturer, long timeStamp, int seed) {
        return catalogue_.Save(MakePlainProduct({manufacturer, 4711, timeStamp, seed}));
    };

    ASSERT_EQ(save(maker, 100, 1), kAdded);
    EXPECT_THAT(catalogue_.Rows(L"SELECT Manufacturer FROM Product"), ElementsAre(kept));
    auto rows = catalogue_.Dump();
    // The full name has to be cut as the catalogue cuts it before the two are compared. Otherwise
    // the article would seem to belong to another maker and the save would fail.
    EXPECT_EQ(save(maker, 100, 1), kReplaced);
    EXPECT_EQ(catalogue_.Dump(), rows);
    EXPECT_EQ(save(maker, 200, 2), kReplaced);
    rows = catalogue_.Dump();
    // The time stamps still decide once the maker is recognised: 50 is older than the stored 200.
    EXPECT_EQ(save(maker, 50, 3), kNewerIsPresent);
    EXPECT_EQ(catalogue_.Dump(), rows);

    // As it was read back: a stored image keeps the whole name, a row what its column holds.
    const Product stored = catalogue_.ReadProduct(4711);
    EXPECT_EQ(Get(stored, &IProduct::get_Manufacturer), image ? maker : kept);
    EXPECT_EQ(catalogue_.Save(stored), kReplaced);

    // Names that agree in what the catalogue keeps of them are one maker to it.
    EXPECT_EQ(save(kept + L"Lighting", 300, 4), kReplaced);
    rows = catalogue_.Dump();
    // Differs in the first letter, which is kept, so this is another maker, and the later time
    // stamp of 400 does not help.
    EXPECT_EQ(save(L'N' + maker.substr(1), 400, 5), kFailed);
    EXPECT_EQ(catalogue_.Dump(), rows);
}

// Article 2 has the same content as article 1, so the two have rows in common. Removing 2 must
// bring back exactly the dump from before it was added, with all that article 1 needs.
TEST(Removal, TakesTheArticlesOwnRowsAndLeavesTheSharedOnes) {
    OpenCatalogue catalogue;
    ASSERT_EQ(catalogue.Save(MakeFullProduct({.articleId = 1})), kAdded);
    const auto rows = catalogue.Dump();
    ASSERT_EQ(catalogue.Save(MakeFullProduct({.articleId = 2})), kAdded);
    EXPECT_OK(RemoveProductFromDatabase(2, catalogue.context));
    // Removing an article that is not there succeeds and changes nothing.
    EXPECT_OK(RemoveProductFromDatabase(3, catalogue.context));
    EXPECT_EQ(catalogue.Dump(), rows);
}

// The articles are stored in reverse, so that article 1 is in image 2. A removal that took the
// article's id for the image's would delete image 1, which is article 2.
TEST(Removal, FindsAnImageByItsSearchRows) {
    OpenCatalogue catalogue(Kind::kImage);
    ASSERT_EQ(catalogue.Save(MakePlainProduct({.articleId = 2})), kAdded);  // image 1
    const auto rows = catalogue.Dump();
    ASSERT_EQ(catalogue.Save(MakeFullProduct({.articleId = 1})), kAdded);  // image 2
    EXPECT_OK(RemoveProductFromDatabase(1, catalogue.context));
    EXPECT_EQ(catalogue.Dump(), rows);
}

TEST(OlderCatalogue, NeedsNoTablesForWhatIsOptional) {
    OpenCatalogue catalogue;
    for (const std::wstring table :
         {L"UserPicture", L"PossibleProductUserProperties", L"PossibleDataItemUserProperties",
          L"DataItemRotation", L"PossibleLightEmittingObjMF", L"PossibleLampSelectionData", L"PossibleLampMF",
          L"Spectrum"}) {
        catalogue.Execute(L"DROP TABLE " + table);
    }
    const Product product = MakeFullProduct();
    EXPECT_EQ(catalogue.Save(product), kAdded);
    // The second save also has to clear away the first version, and so must do without the dropped
    // tables when deleting as well as when writing.
    EXPECT_EQ(catalogue.Save(product), kReplaced);
    EXPECT_EQ(catalogue.Count(L"LampData"), 10u);
    EXPECT_OK(RemoveProductFromDatabase(4711, catalogue.context));
    EXPECT_EQ(catalogue.Count(L"Product"), 0u);
}

// The tables end where the first version of each stored query does.
TEST(OlderCatalogue, TakesWhatItsShorterTablesHaveAPlaceFor) {
    OpenCatalogue catalogue;
    // How many leading columns each table keeps; Product, for example, keeps its first 8.
    const std::pair<std::wstring, size_t> kWidths[] = {
        {L"Product", 8},   {L"ProductText", 6},       {L"PossibleMountingTypes", 3},
        {L"DataItem", 15}, {L"LightEmittingObj", 24}, {L"LampData", 7}};
    // Drops the columns from index `width` on. The statements are gathered first and run together,
    // so the indices still fit while the names are read. The width comes from the first row, so
    // the table must not be empty; that is why the product is saved before.
    const auto shorten = [&](const std::wstring& table, size_t width) {
        std::wstring script;
        const CWriteQueryHelperBase columns(catalogue.database, table);
        for (size_t i = width; i < catalogue.Values(L"SELECT * FROM " + table).at(0).size(); ++i) {
            script += fmt::format(L"ALTER TABLE {} DROP COLUMN {};", table, columns.GetFieldName(i));
        }
        catalogue.Execute(script);
    };
    const Product product = MakeFullProduct();
    ASSERT_EQ(catalogue.Save(product), kAdded);
    for (const auto& [table, width] : kWidths) shorten(table, width);
    // Taken after the columns are gone, so that it holds just what the shorter tables have room
    // for.
    const auto rows = catalogue.Dump();

    EXPECT_EQ(catalogue.Save(product), kReplaced);
    EXPECT_EQ(catalogue.Dump(), rows);

    // With the table emptied, its rows can only come from the next save, which has to write them
    // in the shorter form.
    catalogue.Execute(L"DELETE FROM LampData");
    EXPECT_EQ(catalogue.Save(product), kReplaced);
    EXPECT_EQ(catalogue.Dump()[L"LampData"], rows.at(L"LampData"));

    shorten(L"LightEmittingObj", 23);  // an emergency object would pass for a normal one
    EXPECT_EQ(catalogue.Save(product), kFailed);
}

// Stores the catalogue's one image a second time, as a version that is `later` than the first.
void CopyTheImage(const OpenCatalogue& catalogue, long later) {
    // Adding 1 to the ids gives free ones only while there is a single image. The image's data is
    // copied unchanged, so only the search row carries the later time stamp.
    catalogue.Execute(
        fmt::format(LR"(
        INSERT INTO ULD SELECT ULDID + 1, Data FROM ULD;
        INSERT INTO [_SearchData]
        SELECT SearchDataID + 1, ULDID + 1, ArticleID, LangID, [TimeStamp] + {}, Manufacturer, ArticleNo,
               ArticleName, OrderNo, Assortment, Family, LampName, Number1, MountingTypes, Number2
        FROM [_SearchData])",
                    later));
}

// Each of its images is a version of the article to the catalogue's query.
TEST(StoredImage, TwoOlderVersionsGiveWayInOneSave) {
    OpenCatalogue catalogue(Kind::kImage);
    ASSERT_EQ(catalogue.Save(MakePlainProduct({.timeStamp = 10, .seed = 1})), kAdded);
    CopyTheImage(catalogue, 10);
    {
        // Makes sure of the starting point: for time stamp 30 the query returns the article once
        // for each image, 10 and 20. The block ends the query before Save writes to the same
        // tables.
        std::vector<long> older;
        CReadQueryHelperBase versions(catalogue.database, L"Find_Older_ArticleID",
                                      {4711L, L"Brellmark", 30L});
        while (versions.NextRow()) older.push_back(versions.ReadId());
        ASSERT_THAT(older, ElementsAre(4711, 4711));
    }

    EXPECT_EQ(catalogue.Save(MakePlainProduct({.timeStamp = 30, .seed = 3})), kReplaced);
    // Both images are gone, not just the first one found, and the new one has id 1 again.
    EXPECT_THAT(catalogue.Rows(L"SELECT ULDID, [TimeStamp] FROM [_SearchData]"), ElementsAre(L"1|30"));
    EXPECT_EQ(catalogue.Count(L"ULD"), 1u);
    EXPECT_EQ(catalogue.Read(4711)["ArticleName[2057]"], "Downlight 3");
}

// Where the version queries pass over both images, the later decides, whichever search row comes first.
TEST(StoredImage, TheLatestOfTheImagesThatTheQueriesPassOverStays) {
    OpenCatalogue catalogue(Kind::kImage);
    ASSERT_EQ(catalogue.Save(MakePlainProduct({L"Lux[1]", 4711, 10, 1})), kAdded);
    CopyTheImage(catalogue, 990);
    const auto rows = catalogue.Dump();

    // 500 is later than the first image (10) but earlier than the copy (10 + 990 = 1000). Looking
    // at the first alone would let it replace both.
    EXPECT_EQ(catalogue.Save(MakePlainProduct({L"Lux[1]", 4711, 500, 2})), kNewerIsPresent);
    EXPECT_EQ(catalogue.Dump(), rows);
    // Equal to the latest is enough, and then both images give way to one.
    EXPECT_EQ(catalogue.Save(MakePlainProduct({L"Lux[1]", 4711, 1000, 3})), kReplaced);
    EXPECT_THAT(catalogue.Rows(L"SELECT ULDID, [TimeStamp] FROM [_SearchData]"), ElementsAre(L"1|1000"));
}

// Unlike the optional tables, a missing one here must be reported. Passing it over would look like
// the removal of an article that is not there, which succeeds.
TEST(Removal, FailsWithoutATableThatEveryCatalogueHas) {
    for (const auto& [kind, table] : {std::pair<Kind, std::wstring>{Kind::kRelational, L"Product"},
                                      {Kind::kImage, L"ULD"},
                                      {Kind::kImage, L"[_SearchData]"}}) {
        OpenCatalogue catalogue(kind);
        ASSERT_EQ(catalogue.Save(MakePlainProduct()), kAdded);
        catalogue.Execute(L"DROP TABLE " + table);
        // Dumped after the drop, to show that the failed removal leaves the other tables whole;
        // without the search rows, for instance, the image must stay.
        const auto rows = catalogue.Dump();
        EXPECT_HR(RemoveProductFromDatabase(4711, catalogue.context), 0x80040E37) << table;
        EXPECT_EQ(catalogue.Dump(), rows);
    }
}

TEST(StoredImage, AProductWithoutTextsCanBeFoundAndRemoved) {
    OpenCatalogue catalogue(Kind::kImage);
    const Product product = MakePlainProduct();
    Require(product->put_ArticleNo(kBritishEnglish, B(L"")));
    Require(product->put_ArticleName(kBritishEnglish, B(L"")));
    ASSERT_EQ(catalogue.Save(product), kAdded);
    // A removal finds the image through its search rows, so one has to be written even when the
    // language has no texts.
    EXPECT_THAT(catalogue.Rows(L"SELECT ArticleID, LangID FROM [_SearchData]"), ElementsAre(L"4711|2057"));
    EXPECT_OK(RemoveProductFromDatabase(4711, catalogue.context));
    EXPECT_EQ(catalogue.Count(L"ULD") + catalogue.Count(L"[_SearchData]"), 0u);
}

// Succeeds, but hands over an empty byte array, which the caller then owns. The object comes as an
// explicit first parameter because the function takes the place of a COM method.
HRESULT STDMETHODCALLTYPE GiveNoBytes(IProductModel*, VARIANT* bytes) {
    *bytes = com::Variant::ByteArray({}).Detach();
    return S_OK;
}

TEST(StoredImage, AProductThatGivesNoDataReplacesNothing) {
    OpenCatalogue catalogue(Kind::kImage);
    const Product product = MakePlainProduct();
    ASSERT_EQ(catalogue.Save(product), kAdded);
    const auto rows = catalogue.Dump();

    // Put in place only after the first save, which needs the real data.
    const ReplacedMethod noBytes(product.Get(), &IProductModel::SaveToVariant,
                                 &IProductModelDb::AddUserPicture, GiveNoBytes);
    // The S_OK is not enough: without bytes the save fails, and the version already stored must
    // survive it.
    EXPECT_EQ(catalogue.Save(product), kFailed);
    EXPECT_EQ(catalogue.Dump(), rows);
}

}  // namespace
}  // namespace vantrel::test
