// Saving and removing as a caller does it: through ULDCreator and a manufacturer's registration.

#include <shlwapi.h>

#include <filesystem>

#include <fmt/xchar.h>

#include "com/text.h"
#include "frame/language_table.h"
#include "luminaire/writer/version_queries.h"
#include "support/assertions.h"
#include "support/catalogue.h"
#include "support/error_log_reader.h"
#include "support/objects.h"
#include "support/process.h"
#include "support/product_description.h"
#include "support/registered_manufacturer.h"
#include "support/sample_product.h"

namespace vantrel::test {
namespace {

using Kind = Catalogue::Kind;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// What the tables of a relational catalogue have no place for, and what a read sets of its own accord.
const std::vector<std::string> kLostInTables = {
    "ProductFlag",       "SourceType",       "Filters*",
    "Picture*.Kind",     "*.DataItemID",     "Item*.AdvertisementText*",
    "*.SubItem*",        "*.InSubItem",      "*.PhotometricFileName",
    "*.LampDataNumber2", "*.LampDatabase.*", "*.Lamp*.PhotometricValue1"};

// Drives saving and reading through one ULDCreator, which finds the catalogue by the
// manufacturer's name. The fixture makes no catalogue: a test creates one at the path that maker_
// gives, in the layout it needs.
class WriterThroughCreator : public testing::Test {
protected:
    // The status is 1 for an article that is new to the catalogue, 2 for one stored again with an
    // equal or later time stamp, 3 if the catalogue's version is newer and stays, and 4 for a
    // failure.
    long Save(const ComPtr<IProductModelDb>& product, long country = 0) {
        Require(creator_->put_Product(product.Get()));
        long status = 0;
        Require(creator_->SaveToDatabase(B(maker_.Name()), kBritishEnglish, country, &status));
        return status;
    }

    Description Read(long articleId = 4711) {
        ComPtr<IDispatch> product;
        Require(creator_->CreateFromDatabase(B(maker_.Name()), articleId, kBritishEnglish, 0, &product));
        return Describe(product);
    }

    // One of the examples' photometry files, as a product.
    ComPtr<IProductModelDb> FromFile(std::wstring_view name, long articleId) {
        // The article number is set here so that a test can store several files side by side and
        // read them back by number.
        ComPtr<IDispatch> product;
        Require(
            creator_->CreateFromFile(B(SourcePath(L"examples/photometry/" + std::wstring(name))), &product));
        const auto model = As<IProductModelDb>(product);
        Require(model->put_ArticleID(articleId));
        return model;
    }

    // Declared before the creator, so the manufacturer is registered before the creator exists,
    // and stays so until the creator has been released.
    const RegisteredManufacturer maker_{L"Corvella"};
    const ComPtr<IULDCreator4> creator_ = Create<IULDCreator4>(CLSID_ULDCreator);
};

TEST_F(WriterThroughCreator, AStoredImageComesBackEqual) {
    const Catalogue catalogue(Kind::kImage, maker_.DatabasePath());
    const auto product = MakeFullProduct();
    ASSERT_EQ(Save(product), 1);
    Description original = Describe(product);
    // A stored image loses nothing but SourceType, whereas the tables lose all that kLostInTables
    // lists.
    EXPECT_EQ(Differences(original, Read(), {"SourceType"}), "");

    // The lamp is the last of the data item whose second number is 1, emergency lighting aside.
    std::vector<std::wstring> expected;
    // One row is expected for each language, numbered from 1 in this order. The language is a key
    // such as "[1031]": language + 1 skips the bracket and {:.4} takes the four digits after it,
    // while the whole key ends the name of a property, as in "ArticleNo[1031]".
    for (const char* language : {"[1031]", "[1049]", "[2057]"}) {
        const auto text = [&](std::string path) { return original[path + language]; };
        expected.push_back(com::ToWide(
            fmt::format("{}|1|4711|{:.4}|100|Brellmark|{}|{}|{}|{}|{}|{}|{}|2053|{}", expected.size() + 1,
                        language + 1, text("ArticleNo"), text("ArticleName"), text("OrderNo"),
                        text("Assortment"), text("Family"), text("Item[0].Light[2].Lamp[1].LampName"),
                        original["ProductNumber1"], original["ProductNumber2"]),
            CP_UTF8));
    }
    EXPECT_EQ(catalogue.Rows(L"SELECT * FROM [_SearchData] ORDER BY SearchDataID"), expected);
}

TEST_F(WriterThroughCreator, TablesGiveBackAllThatTheyHaveAPlaceFor) {
    const Catalogue catalogue(Kind::kRelational, maker_.DatabasePath());
    const auto product = MakeFullProduct();
    ASSERT_EQ(Save(product), 1);
    std::vector<std::string> lost = kLostInTables;
    lost.push_back("Item*.Model");  // the product has a model of its own
    Description original = Describe(product);
    EXPECT_EQ(Differences(original, Read(), lost), "");

    // Whole rows by position, so that the reader cannot make up for a mistake of the writer. In a pattern,
    // {Name} is a property of the product below `path`; a vector stands for three columns.
    const auto expectRow = [&](const wchar_t* query, const std::string& path, std::string pattern) {
        // Replaces one {Name} at a time until no brace is left; the 2 stands for the two braces.
        // With "0 1 2" as its value, {Vector1} becomes "0|1|2". The search starts from the front
        // again, so a value must not hold a brace itself.
        for (size_t at; (at = pattern.find('{')) != pattern.npos;) {
            const std::string name = pattern.substr(at + 1, pattern.find('}') - at - 1);
            // at() throws for a property that the description does not have, so a misspelt name in
            // a pattern cannot pass as an empty column.
            std::string value = original.at(path + name);
            if (name.find("Vector") != name.npos) std::ranges::replace(value, ' ', '|');
            pattern.replace(at, name.size() + 2, value);
        }
        const std::string row = com::ToNarrow(catalogue.Rows(query).at(0), CP_UTF8);
        // In the pattern, * stands for any text. It is used where a column holds something that is
        // not a property of the description, such as the name of the model file.
        EXPECT_TRUE(PathMatchSpecA(row.c_str(), pattern.c_str())) << row << "\nis not\n" << pattern;
    };
    expectRow(
        L"SELECT * FROM Product", "",
        "4711|Brellmark|100|1|1|{ProductNumber1}|{ProductNumber2}||{ProductValue1}|{ProductString1}|*.m4d");
    expectRow(L"SELECT * FROM ProductText WHERE LangID = 1049", "",
              "4711|1049|{ArticleNo[1049]}|{ArticleName[1049]}|{OrderNo[1049]}|{Description[1049]}|"
              "{AdvertisementText[1049]}");
    // The description counts from 0 and the tables count from 1, so Picture[1] is the row with
    // PictureID 2. The same holds for Item[1] and Lamp[1] below.
    expectRow(L"SELECT * FROM Picture WHERE PictureID = 2", "Picture[1].", "2|4711|2|{Name}");
    // This path ends without a dot because the property's name goes on from it: {Number1} is
    // looked up as "Item[1].DataItemNumber1".
    expectRow(L"SELECT * FROM DataItem WHERE DataItemID = 2", "Item[1].DataItem",
              "2|4711|{Number1}|{Vector1}|{Vector2}|{Vector3}|{Number2}|{Number3}|NULL|{Number4}|{Number5}|"
              "{Vector4}|{Vector5}|{Vector6}|{String1}");
    // The photometry file of an emergency light ends in _1, that of the ordinary lights in the
    // tests below in _0. The asterisks between stand for the numbers of the item and the light.
    expectRow(
        L"SELECT * FROM LightEmittingObj WHERE Emergency = 1", "Item[0].EmergencyLight[0].LightEmittingObj",
        "4|1|{String1}|{Value1}|{Value2}|{Value3}|{Value4}|{Value5}|{Value6}|{Value7}|{Number1}|{Vector1}|"
        "{Vector2}|{Vector3}|{Value8}|Brellmark_4711_*_*_1.ldt|{Number2}|1|{Value9}|{Value10}|{Value11}|"
        "{Value12}|*|Brellmark*|{Number3}|{Value13}|1|{Number4}|{Value14}|{Value15}");
    expectRow(
        L"SELECT * FROM LampData WHERE LampDataID = 2", "Item[0].Light[0].Lamp[1].",
        "2|2|{Load}|*|2|2B|{LampDataValue1}|{LampDataValue2}|{LampDataNumber1}|{LampDataValue3}|2|NULL");
}

TEST_F(WriterThroughCreator, TablesWithoutLdcDataKeepThePhotometryInFiles) {
    const Catalogue catalogue(Kind::kRelational, maker_.DatabasePath());
    catalogue.DropLdcData();
    // Without a model of the product's own, the models of its items are compared as well; the test
    // above has to leave them out.
    const auto product = MakeFullProduct({.productModel = false});
    ASSERT_EQ(Save(product), 1);
    std::vector<std::string> lost = kLostInTables;
    // Files stand in for the column where lights are concerned, but not for lamps, whose
    // photometry is lost here.
    lost.push_back("*.Lamp*.Photometry.*");
    EXPECT_EQ(Differences(Describe(product), Read(), lost), "");
}

// The reader takes the file wherever LDCData is empty, so a light distribution that the column would cut is
// not kept there. The file's name is then all that leads to it, and has to fit as where there is no LDCData:
// the column holds "Brellmark_1_1_1_0.ldt", but not the name for article 10.
TEST_F(WriterThroughCreator, ALightDistributionThatLdcDataWouldCutIsReadFromItsFile) {
    const Catalogue catalogue(Kind::kRelational, maker_.DatabasePath());
    catalogue.Redeclare(L"LightEmittingObj", L"LDCData", L"TEXT(255)");
    // "Brellmark_1_1_1_0.ldt" has 9 + 8 + 4 = 21 characters and just fits. Articles 1 and 2 have
    // names of that length, while article 10 needs 22.
    catalogue.Redeclare(L"LightEmittingObj", L"PhotometryFile", L"TEXT(21)");
    for (const auto& [file, articleId] : {std::pair{L"downlight.ldt", 1}, {L"pendant.ldt", 2}}) {
        SCOPED_TRACE(com::ToNarrow(file));
        const auto product = FromFile(file, articleId);
        ASSERT_EQ(Save(product), 1);
        EXPECT_EQ(Differences(Describe(product), Read(articleId), kLostInTables), "");
    }
    // The empty columns show that both products were read from their files and not from a
    // distribution in the table.
    EXPECT_THAT(catalogue.Rows(L"SELECT LDCData FROM LightEmittingObj"), ElementsAre(L"", L""));

    const ErrorLogReader log;
    // The call itself succeeds, or Require in Save would object; that the article could not be
    // stored is told by the status and the log. 0x800700CE is Win32 error 206, a file name that is
    // too long, as an HRESULT. The query at the end shows that no Product row of article 10 is
    // left.
    EXPECT_EQ(Save(FromFile(L"downlight.ldt", 10)), 4);
    EXPECT_THAT(log.Text(),
                AllOf(HasSubstr("LightEmittingObj::SavePhotometry failed with HRESULT 0x800700CE"),
                      HasSubstr("lvk\\Brellmark_10_1_1_0.ldt")));
    EXPECT_THAT(catalogue.Rows(L"SELECT ArticleID FROM Product ORDER BY ArticleID"), ElementsAre(L"1", L"2"));
}

// A lamp's light distribution that LampData's LDCData would cut is passed over, as a catalogue without that
// column passes it over: the lamps read back as they do from there, and share their rows as they do there.
TEST_F(WriterThroughCreator, ALampsLightDistributionThatLdcDataWouldCutIsPassedOver) {
    const auto product = MakeFullProduct({.productModel = false});
    Description withoutColumn;
    {
        // This catalogue lives in a block of its own because the second one uses the same path. It
        // has to be gone before its file is removed and made anew.
        const Catalogue catalogue(Kind::kRelational, maker_.DatabasePath());
        catalogue.Execute(L"ALTER TABLE LampData DROP COLUMN LDCData");
        catalogue.DropVersionsAbove(L"Get_LightEmittingObj_LampDatas", 5);
        ASSERT_EQ(Save(product), 1);
        withoutColumn = Read();
    }
    ASSERT_TRUE(std::filesystem::remove(maker_.DatabasePath()));

    const Catalogue catalogue(Kind::kRelational, maker_.DatabasePath());
    catalogue.Redeclare(L"LampData", L"LDCData", L"TEXT(100)");
    ASSERT_EQ(Save(product), 1);
    // Both sides were read from a catalogue, so nothing has to be excused as lost and the list is
    // empty.
    EXPECT_EQ(Differences(withoutColumn, Read(), {}), "");
    EXPECT_THAT(catalogue.Rows(L"SELECT LDCData FROM LampData"), Each(L"NULL"));
    const auto lamps = catalogue.Rows(L"SELECT * FROM LampData ORDER BY LampDataID");
    // The same product under another number brings no new lamps, so the table has to stay as it
    // was, row for row.
    Require(product->put_ArticleID(4712));
    ASSERT_EQ(Save(product), 1);
    EXPECT_EQ(catalogue.Rows(L"SELECT * FROM LampData ORDER BY LampDataID"), lamps);
}

TEST_F(WriterThroughCreator, ChangesTheCountrysCatalogueEvenIfItIsReadOnly) {
    maker_.AddCountry(49);
    const Catalogue catalogue(Kind::kRelational, maker_.DatabasePath(49));
    catalogue.SetReadOnly(true);
    ASSERT_OK(creator_->put_Product(MakePlainProduct().Get()));
    // A caller that does not want the status may pass null for it.
    ASSERT_OK(creator_->SaveToDatabase(B(maker_.Name()), kGerman, 49, nullptr));
    EXPECT_THAT(catalogue.Rows(L"SELECT ArticleID FROM Product"), ElementsAre(L"4711"));
    EXPECT_FALSE(std::filesystem::is_empty(maker_.LvkFolder(49)));
    // 101 is later than the time stamp of the plain product stored before, so the article is
    // replaced. The plain product is then the older one and is turned away with 3.
    EXPECT_EQ(Save(MakePlainProduct({.timeStamp = 101}), 49), 2);
    EXPECT_EQ(Save(MakePlainProduct(), 49), 3);

    // Removing has to cope with a read-only file as saving does, so the attribute is set once more
    // after the saves.
    catalogue.SetReadOnly(true);
    EXPECT_OK(creator_->RemoveFromDatabase(B(maker_.Name()), 4711, kGerman, 49));
    EXPECT_THAT(catalogue.Rows(L"SELECT ArticleID FROM Product"), IsEmpty());
}

// Into a catalogue whose query for older versions passes over an equal time stamp.
TEST_F(WriterThroughCreator, AScriptThatSavesAnArticleAgainStoresItOnce) {
    const Catalogue catalogue(Kind::kRelational, maker_.DatabasePath());
    catalogue.Execute(kOlderBeforeTheTimeStamp);
    const ScratchFolder folder;
    const std::wstring photo = folder.Write(L"photo.bmp", SolidBitmap(2, 2, 0));
    // The script takes the photometry file, the manufacturer and the picture as its arguments 0, 1
    // and 2. Both runs save the same article with the same time stamp, and what the script echoes
    // is the status and a line break.
    const auto save = [&] {
        return RunVbScript(R"(
            Set creator = CreateObject("Orrelo20.ULDCreator")
            Set product = creator.CreateFromFile(WScript.Arguments(0))
            product.ArticleID = 1160
            product.TimeStamp = 20260302
            product.AddPicture WScript.Arguments(2), 1
            WScript.Echo creator.SaveToDatabase(WScript.Arguments(1), 2057, 0))",
                           {SourcePath(L"examples/photometry/downlight.ldt"), maker_.Name(), photo});
    };
    const auto rowsOfTheArticle = [&] {
        std::vector<std::wstring> rows;
        for (const wchar_t* table : {L"Product", L"DataItem", L"Picture", L"ProductText"}) {
            for (const std::wstring& row :
                 catalogue.Rows(fmt::format(L"SELECT * FROM {} WHERE ArticleID = 1160", table))) {
                // The parentheses are needed: two plain character pointers cannot be added, so the
                // colon is first joined to the row, which is a std::wstring. The table's name
                // keeps equal rows of different tables apart.
                rows.push_back(table + (L": " + row));
            }
        }
        return rows;
    };

    EXPECT_EQ(save(), "1\n");
    const std::vector<std::wstring> rows = rowsOfTheArticle();
    // Makes sure that there is something to compare, since two empty lists would be equal as well.
    for (const wchar_t* table : {L"Picture: ", L"DataItem: "}) ASSERT_THAT(rows, Contains(StartsWith(table)));
    EXPECT_EQ(save(), "2\n");
    // Whole rows are compared, with their numbers, so a second picture or data item beside the
    // first would show, and so would a missing one.
    EXPECT_EQ(rowsOfTheArticle(), rows);
}

// The stock version queries compare the name through LIKE, which reads "[1]" and "[a-z]" as character lists,
// and so find no version of these.
TEST(WriterThroughAScript, KeepsTheNewerVersionOfAnyManufacturer) {
    for (const wchar_t* kind : {L"relational", L"image"}) {
        for (const wchar_t* name : {L"Lux[1]", L"Lux[a-z]"}) {
            SCOPED_TRACE(com::ToNarrow(std::wstring(kind) + L' ' + name));
            const RegisteredManufacturer maker(name);
            ASSERT_EQ(Process({L"new-catalogue", kind, maker.DatabasePath()}).WaitForExitCode(), 0u);
            // The time stamps 1000, 1 and 1000 are saved in turn: the first is added, the older
            // one is refused with 3, and the equal one replaces with 2. After each save a second
            // creator reads the article, which has to show 1000 throughout, even after the
            // refusal.
            const std::string output = RunVbScript(R"(
                Set creator = CreateObject("Orrelo20.ULDCreator")
                Set reader = CreateObject("Orrelo20.ULDCreator")
                Set product = creator.CreateFromFile(WScript.Arguments(0))
                product.Manufacturer = WScript.Arguments(1)
                product.ArticleID = 1160
                For Each timeStamp In Array(1000, 1, 1000)
                    product.TimeStamp = timeStamp
                    status = creator.SaveToDatabase(WScript.Arguments(1), 2057, 0)
                    Set stored = reader.CreateFromDatabase(WScript.Arguments(1), 1160, 2057, 0)
                    WScript.Echo status & " " & stored.TimeStamp
                Next)",
                                                   {SourcePath(L"examples/photometry/downlight.ldt"), name});
            EXPECT_EQ(output, "1 1000\n3 1000\n2 1000\n");
        }
    }
}

// Access gives a new text column 50 characters, of which a catalogue keeps 49 of a longer name.
TEST(WriterThroughAScript, KnowsAnArticleByWhatItsColumnKeepsOfTheMakersName) {
    // This name has 60 characters, more than the 50 of the column.
    const std::wstring name = L"Northern Architectural Lighting and Control Manufacturing Co";
    const RegisteredManufacturer maker(name);
    ASSERT_EQ(Process({L"new-catalogue", L"relational", maker.DatabasePath()}).WaitForExitCode(), 0u);
    // Product is made anew with a Manufacturer of 50 characters, and the database object is
    // released before a creator opens the catalogue. Saving 1000, 1000, 2000 and 1 then gives 1,
    // 2, 2 and 3, which needs the stored version to be found under the cut name. The raw string
    // has a delimiter of its own because the SQL contains a closing parenthesis followed by a
    // quotation mark.
    const std::string output =
        RunVbScript(R"vbs(
        Set catalogue = CreateObject("Orrelo20.Database")
        catalogue.OpenFile WScript.Arguments(2), 2057
        catalogue.CreateSQLQuery("DROP TABLE Product").Execute
        catalogue.CreateSQLQuery("CREATE TABLE Product (ArticleID LONG NOT NULL PRIMARY KEY, " & _
            "Manufacturer TEXT(50), [TimeStamp] LONG, FamilyID LONG, AssortmentID LONG, Number1 LONG, " & _
            "Number2 LONG, Unused TEXT(255), Value1 DOUBLE, String1 TEXT(255), ModelFile TEXT(255))").Execute
        Set catalogue = Nothing

        Set creator = CreateObject("Orrelo20.ULDCreator")
        Set product = creator.CreateFromFile(WScript.Arguments(0))
        product.Manufacturer = WScript.Arguments(1)
        product.ArticleID = 1160
        For Each timeStamp In Array(1000, 1000, 2000, 1)
            product.TimeStamp = timeStamp
            WScript.Echo creator.SaveToDatabase(WScript.Arguments(1), 2057, 0)
        Next
        Set stored = CreateObject("Orrelo20.ULDCreator").CreateFromDatabase(WScript.Arguments(1), 1160, 2057, 0)
        WScript.Echo Len(stored.Manufacturer) & " " & stored.TimeStamp)vbs",
                    {SourcePath(L"examples/photometry/downlight.ldt"), name, maker.DatabasePath()});
    EXPECT_EQ(output, "1\n2\n2\n3\n49 2000\n");
}

// Runs the fixture's tests once for each layout. The names given below go by position, so they
// have to follow the order of the values.
class EitherLayout : public WriterThroughCreator, public testing::WithParamInterface<Kind> {};

INSTANTIATE_TEST_SUITE_P(, EitherLayout, testing::Values(Kind::kRelational, Kind::kImage),
                         [](const auto& info) { return info.index == 0 ? "Relational" : "StoredImage"; });

// What a column of 10 keeps of this maker is "HeldPair": a cut leaves out half of U+1F600, which a catalogue
// need not keep as it was given, and so finds the article and the shared names again.
TEST_P(EitherLayout, ACutKeepsWholeCharacters) {
    const bool image = GetParam() == Kind::kImage;
    const Catalogue catalogue(GetParam(), maker_.DatabasePath());
    // The maker's name has 8 + 2 + 1 = 11 UTF-16 units. A column of 10 keeps 9 of a longer text,
    // which would split the pair, so 8 are left. In the same way "ABCDE", the pair and "Z" are 8
    // units, of which a column of 7 would keep 6, and 5 are left.
    catalogue.Redeclare(image ? L"_SearchData" : L"Product", L"Manufacturer", L"TEXT(10)");
    if (!image) catalogue.Redeclare(L"Family", L"Text", L"TEXT(7)");
    const auto save = [&](long articleId, long timeStamp) {
        const auto product = MakePlainProduct({L"HeldPair\U0001F600X", articleId, timeStamp});
        Require(product->put_Family(kBritishEnglish, B(L"ABCDE\U0001F600Z")));
        return Save(product);
    };

    EXPECT_EQ(save(4711, 100), 1);
    // Finding the version again depends on cutting the given name just as the stored one was cut.
    // The status is then 2 for the equal and the later time stamp and 3 for 50, which is older
    // than 200.
    EXPECT_EQ(save(4711, 100), 2);
    EXPECT_EQ(save(4711, 200), 2);
    EXPECT_EQ(save(4711, 50), 3);
    EXPECT_EQ(save(4712, 100), 1);
    EXPECT_THAT(catalogue.Rows(L"SELECT DISTINCT Manufacturer FROM Product"), ElementsAre(L"HeldPair"));
    if (!image) {
        EXPECT_THAT(catalogue.Rows(L"SELECT LangID, Text FROM Family"), ElementsAre(L"2057|ABCDE"));
    }
}

TEST_F(WriterThroughCreator, NeedsAProductAndACatalogue) {
    long status = 0;
    // No product has been put yet. The call fails and still sets the status, so a caller that
    // looks at either of them learns of it.
    EXPECT_HR(creator_->SaveToDatabase(B(maker_.Name()), kGerman, 0, &status), E_INVALIDARG);
    EXPECT_EQ(status, 4);

    ASSERT_OK(creator_->put_Product(MakePlainProduct().Get()));
    // A manufacturer that is registered but has no catalogue file, one that is not registered, and
    // an empty name.
    for (const std::wstring& name : {maker_.Name(), std::wstring(L"Nobody at all"), std::wstring()}) {
        // Set back for each name, so that the 4 has to come from this call and not from the one
        // before.
        status = 0;
        EXPECT_TRUE(FAILED(creator_->SaveToDatabase(B(name), kGerman, 0, &status))) << name;
        EXPECT_EQ(status, 4);
        EXPECT_TRUE(FAILED(creator_->RemoveFromDatabase(B(name), 4711, kGerman, 0))) << name;
    }
}

}  // namespace
}  // namespace vantrel::test
