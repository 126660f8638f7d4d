// The files that a save writes beside a relational catalogue.

#include <filesystem>

#include <fmt/xchar.h>

#include "com/text.h"
#include "database/where.h"
#include "luminaire/file_names.h"
#include "luminaire/writer/open_catalogue.h"
#include "support/ado_calls.h"
#include "support/error_log_reader.h"

namespace vantrel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Saves products into temporary catalogues and compares the files found on disk with the names in
// the rows. FilesBelow lists what a save left in a folder, and most tests set that beside the
// status of the save and the contents of the tables. To provoke failures, the tests make a chosen
// database call fail, narrow a column so that a name no longer fits, or hand over a product that
// lacks photometry. LightWithPhotometry and WithLights supply products with as many lights as a
// file name needs to grow by a digit.
std::vector<std::wstring> FilesBelow(const std::wstring& folder) {
    std::vector<std::wstring> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Cuts off the folder and the backslash after it, so the folder must be given without one
        // at its end. Below D:\cat, the file D:\cat\lvk\a.ldt is listed as lvk\a.ldt. The order is
        // whatever the file system gives.
        if (entry.is_regular_file()) files.push_back(entry.path().wstring().substr(folder.size() + 1));
    }
    return files;
}

TEST(WrittenFiles, PicturesStayInTheirFolderWhateverTheyAreCalled) {
    OpenCatalogue catalogue;
    const Product product = MakePlainProduct({.manufacturer = L"..\\A:B"});
    const auto extras = As<IProductExtras>(product);
    const ScratchFolder sources;
    const B source(sources.Write(L"source.bmp", SolidBitmap(2, 2, 0)));
    // The first three names lose their folders and forbidden characters and become up.bmp,
    // slash.bmp and ab.bmp. The next five leave nothing usable, or name a device, and get no row.
    // The empty name at index 8 is different: as a picture it is given a name made from the
    // product's, as a user picture it gets no row.
    const wchar_t* kNames[] = {L"..\\..\\up.bmp", L"../slash.bmp", L"C:\\x\\a?b*.bmp", L"..", L"x\\. .",
                               L"x\\<>",          L"NUL",          L"lpt1.bmp",        L""};
    // The index moves on only in the last statement, so the picture and the user picture of one
    // round have the same index and name.
    for (long index = 0; const wchar_t* name : kNames) {
        Require(product->AddPicture(source, PICTUREKIND_PHOTO));
        Require(extras->put_PictureName(index, B(name)));
        Require(product->AddUserPicture(source, index));
        Require(extras->put_UserPictureSource(index++, B(name)));
    }
    Require(product->AddPicture(source, PICTUREKIND_NONE));
    // A source that does not exist costs only this picture; the save still succeeds.
    Require(product->AddPicture(B(sources / L"missing.bmp"), PICTUREKIND_PHOTO));
    ASSERT_EQ(catalogue.Save(product), SaveStatus::kAdded);

    const std::wstring unnamed = CleanFileName(Get(product, &IProductModel::get_FileBaseName)) + L"_8.jpg";
    EXPECT_THAT(catalogue.Rows(L"SELECT FileName FROM Picture ORDER BY PictureID"),
                ElementsAre(L"up.bmp", L"slash.bmp", L"ab.bmp", unnamed));
    EXPECT_THAT(catalogue.Rows(L"SELECT FileName, PictureIndex FROM UserPicture ORDER BY UserPictureID"),
                ElementsAre(L"up.bmp|0", L"slash.bmp|1", L"ab.bmp|2"));
    // The manufacturer ..\A:B loses its backslash and colon and begins the name as ..AB, so the
    // file stays within lvk.
    const std::wstring photometry = fmt::format(
        L"lvk\\..AB_4711_{}_{}_0.ldt", Get(ItemOf(product), &IDataItemModelDb::get_DataItemFileNumber),
        Get(LightOf(product), &ILightEmittingObjModelDb::get_LightEmittingObjFileNumber));
    // The list must match in full, so a file written for one of the refused names would be
    // noticed. The file source.bmp is there although neither table above has a row for it.
    EXPECT_THAT(FilesBelow(catalogue.folder.Path()),
                UnorderedElementsAreArray<std::wstring>({L"pictures\\up.bmp", L"pictures\\slash.bmp",
                                                         L"pictures\\ab.bmp", L"pictures\\source.bmp",
                                                         L"pictures\\" + unnamed, photometry}));
}

// A manufacturer's name begins the photometry file's name. A stored image has no files, and needs none.
TEST(WrittenFiles, NoPhotometryGoesToADevice) {
    // Windows takes a name for a device by the part before its first dot, so NUL.x with more text
    // after it is still NUL. NUM.x differs by one letter and shows that nothing else about the
    // name is at fault.
    const std::tuple<Kind, const wchar_t*, SaveStatus> kCases[] = {
        {Kind::kRelational, L"NUL.x", SaveStatus::kFailed},
        {Kind::kRelational, L"NUM.x", SaveStatus::kAdded},
        {Kind::kImage, L"NUL.x", SaveStatus::kAdded}};
    for (const auto& [kind, manufacturer, status] : kCases) {
        OpenCatalogue catalogue(kind);
        EXPECT_EQ(catalogue.Save(MakePlainProduct({.manufacturer = manufacturer})), status) << manufacturer;
        if (status == SaveStatus::kFailed) {
            EXPECT_THAT(FilesBelow(catalogue.folder.Path()), IsEmpty());
        }
    }
}

// A row that cannot be added leaves no file behind.
TEST(WrittenFiles, ComeOnlyOnceTheirRowIsAdded) {
    const Product product = MakeFullProduct({.productModel = false});
    for (const auto& [table, folder] : {std::pair{L"DataItem", L"models"}, {L"LightEmittingObj", L"lvk"}}) {
        SCOPED_TRACE(com::ToNarrow(table));
        // The first row's AddNew, after its table has been opened to add it.
        int addNew = 0;
        {
            // A first save that succeeds is recorded to find the number of the call. The save
            // below repeats it in a new catalogue, where the same call has the same number. In
            // both, the catalogue is opened before the calls are counted.
            OpenCatalogue catalogue;
            const AdoCalls calls;
            ASSERT_EQ(catalogue.Save(product), SaveStatus::kAdded);
            const auto made = calls.Made();
            const auto open = std::ranges::find(
                made, fmt::format(L"Recordset.Open SELECT * FROM [{}] WHERE {}", table, kNoRows));
            // FailNth counts from 1, hence the + 1. If either search finds nothing, the result is
            // one more than the number of calls, and the assertion below stops the test.
            addNew = std::find(open, made.end(), L"Recordset.AddNew") - made.begin() + 1;
            ASSERT_LE(addNew, made.size());
        }
        OpenCatalogue catalogue;
        AdoCalls calls;
        calls.FailNth(addNew);
        EXPECT_EQ(catalogue.Save(product), SaveStatus::kFailed);
        // Confirms that the call counted in the first save is also the one that failed in the
        // second.
        EXPECT_EQ(calls.FailedCall(), L"Recordset.AddNew");
        EXPECT_THAT(FilesBelow(catalogue.folder.Path()),
                    testing::Not(testing::Contains(testing::StartsWith(folder + std::wstring(L"\\")))));
    }
}

TEST(WrittenFiles, WithoutFoldersOnlyThePhotometryIsWritten) {
    OpenCatalogue catalogue;
    // Only the database is given here, so the save has to work out the photometry folder from the
    // place of the database file.
    const ProductWriteContext noFolders{catalogue.database};
    SaveStatus status{};
    ASSERT_OK(SaveProductToDatabase(noFolders, *MakeFullProduct().Get(), status));
    ASSERT_EQ(status, SaveStatus::kAdded);

    const std::wstring beside = std::filesystem::path(catalogue.Path()).parent_path().wstring();
    EXPECT_EQ(FilesBelow(beside + L"\\LVK").size(), 5u);
    EXPECT_EQ(catalogue.Count(L"Picture") + catalogue.Count(L"UserPicture"), 0u);
    // UNION drops duplicates, so a single NULL means that no row of either table names a model.
    EXPECT_THAT(catalogue.Rows(L"SELECT ModelFile FROM Product UNION SELECT ModelFile FROM DataItem"),
                ElementsAre(L"NULL"));
}

TEST(WrittenFiles, AreReplacedThoughReadOnlyAndComeBackWhenTheSaveFails) {
    OpenCatalogue catalogue;
    ASSERT_EQ(catalogue.Save(MakePlainProduct({.seed = 1})), SaveStatus::kAdded);
    // A plain product writes its photometry file and nothing else, so the first entry is that
    // file. The seed changes what is in it but not its name.
    const std::wstring file = catalogue.folder / FilesBelow(catalogue.folder.Path()).at(0);
    const std::string first = ReadWholeFile(file);
    const auto rows = catalogue.Dump();

    // Its second light-emitting object has no photometry.
    const Product broken = MakePlainProduct({.seed = 2});
    Require(ItemOf(broken)->AddLightEmittingObj(
        Create<ILightEmittingObjModel>(deployment::kLightEmittingObjClass).Get()));
    EXPECT_EQ(catalogue.Save(broken), SaveStatus::kFailed);
    EXPECT_EQ(catalogue.Dump(), rows);
    // By the time the second light fails, the file of the first may have been overwritten already,
    // so its contents are compared and not just its presence.
    EXPECT_EQ(ReadWholeFile(file), first);

    // A file with this attribute cannot simply be opened for writing, yet the save must still
    // replace it.
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(catalogue.Save(MakePlainProduct({.seed = 2})), SaveStatus::kReplaced);
    EXPECT_NE(ReadWholeFile(file), first);
}

ComPtr<ILightEmittingObjModel> LightWithPhotometry() {
    const auto light = Create<ILightEmittingObjModel>(deployment::kLightEmittingObjClass);
    const std::string file = SmallEulumdat("Spot");
    com::Variant bytes = com::Variant::ByteArray({reinterpret_cast<const BYTE*>(file.data()), file.size()});
    Require(light->LoadFromVariant(&bytes));
    return light;
}

// Adds to the product it is given and returns that same product, not a copy. A plain product has
// one light already, so the count starts at 1, and a count of 9 adds eight.
Product WithLights(const Product& product, int count) {
    for (int i = 1; i < count; ++i)
        Require(ItemOf(product)->AddLightEmittingObj(LightWithPhotometry().Get()));
    return product;
}

// Where no LDCData keeps the light distribution, the name of its file is all that leads to it. The column
// holds "Brellmark_4711_1_9_0.ldt", the name for the ninth light of the first data item, but not the tenth's.
TEST(WrittenFiles, APhotometryFileThatItsColumnWouldCutFailsTheSaveWithoutLdcData) {
    for (const bool withLdcData : {false, true}) {
        SCOPED_TRACE(withLdcData);
        OpenCatalogue catalogue;
        if (!withLdcData) catalogue.DropLdcData();
        // The name for the ninth light has exactly 24 characters and the one for the tenth has 25,
        // so nine lights can be saved and the tenth is the first that does not fit.
        catalogue.Redeclare(L"LightEmittingObj", L"PhotometryFile", L"TEXT(24)");
        ASSERT_EQ(catalogue.Save(WithLights(MakePlainProduct({.timeStamp = 100}), 9)), SaveStatus::kAdded);
        const auto rows = catalogue.Dump();
        const auto files = FilesBelow(catalogue.folder.Path());
        const std::string first = ReadWholeFile(catalogue.folder / L"lvk\\Brellmark_4711_1_1_0.ldt");

        // The later time stamp makes this the newer version, and the other seed gives it different
        // photometry, so a file left over from the failed save would show.
        const Product newer = WithLights(MakePlainProduct({.timeStamp = 200, .seed = 1}), 10);
        const ErrorLogReader log;
        if (withLdcData) {
            EXPECT_EQ(catalogue.Save(newer), SaveStatus::kReplaced);
            // Indices start at 0, so Light[9] is the tenth light, the one whose file name does not
            // fit. Its data must come back whole from LDCData.
            const std::string data = "Item[0].Light[9].Photometry.Data";
            EXPECT_EQ(catalogue.Read(4711)[data], Describe(newer).at(data));
            continue;
        }
        EXPECT_EQ(catalogue.Save(newer), SaveStatus::kFailed);
        // Nine of the ten names do fit, so files may have been written before the failure. Rows,
        // list of files and contents must all be as they were.
        EXPECT_EQ(catalogue.Dump(), rows);
        EXPECT_THAT(FilesBelow(catalogue.folder.Path()), UnorderedElementsAreArray(files));
        EXPECT_EQ(ReadWholeFile(catalogue.folder / L"lvk\\Brellmark_4711_1_1_0.ldt"), first);
        // 0x800700CE is the Windows error 206, for a file name that is too long, in the form of an
        // HRESULT.
        EXPECT_THAT(log.Text(),
                    AllOf(HasSubstr("LightEmittingObj::SavePhotometry failed with HRESULT 0x800700CE"),
                          HasSubstr("lvk\\Brellmark_4711_1_10_0.ldt")));
        EXPECT_EQ(catalogue.Read(4711)["TimeStamp"], "100");
    }
}

// A name that its column would cut leads to no file: the file is not written, and its row not added.
TEST(WrittenFiles, APictureOrModelThatItsColumnWouldCutIsLeftOut) {
    const Product product = MakeFullProduct();
    const auto extras = As<IProductExtras>(product);
    for (const long index : {0, 1}) {
        // The first name has 9 characters and fits the column of 10; the second has 17 and does
        // not.
        const wchar_t* name = index == 0 ? L"short.bmp" : L"a longer name.bmp";
        Require(extras->put_PictureName(index, B(name)));
        Require(extras->put_UserPictureSource(index, B(name)));
    }
    const std::wstring productModel = CleanFileName(Get(product, &IProductModel::get_FileBaseName)) + L".m4d";

    OpenCatalogue catalogue;
    catalogue.Redeclare(L"Picture", L"FileName", L"TEXT(10)");
    catalogue.Redeclare(L"UserPicture", L"FileName", L"TEXT(10)");
    // One character too few for the product's model, so this name is only just cut.
    catalogue.Redeclare(L"Product", L"ModelFile", fmt::format(L"TEXT({})", productModel.size() - 1));
    // Unlike photometry without LDCData, a picture or model that has to be left out does not fail
    // the save.
    ASSERT_EQ(catalogue.Save(product), SaveStatus::kAdded);
    EXPECT_THAT(catalogue.Rows(L"SELECT FileName FROM Picture"), ElementsAre(L"short.bmp"));
    EXPECT_THAT(catalogue.Rows(L"SELECT FileName FROM UserPicture"), ElementsAre(L"short.bmp"));
    // The data items write their own models in place of the product's.
    EXPECT_THAT(catalogue.Rows(L"SELECT ModelFile FROM Product"), ElementsAre(L"NULL"));
    EXPECT_THAT(FilesBelow(catalogue.folder / L"pictures"), ElementsAre(L"short.bmp"));
    const auto models = FilesBelow(catalogue.folder / L"models");
    // Both files end in .m3d, so neither is the product's own model, whose name ends in .m4d.
    EXPECT_EQ(models.size(), 2u);
    EXPECT_THAT(models, testing::Each(testing::EndsWith(L".m3d")));

    OpenCatalogue narrower;
    // The ending .m3d takes four of the five characters, which leaves too little for the names of
    // the items' models.
    narrower.Redeclare(L"DataItem", L"ModelFile", L"TEXT(5)");
    ASSERT_EQ(narrower.Save(MakeFullProduct({.productModel = false})), SaveStatus::kAdded);
    EXPECT_THAT(narrower.Rows(L"SELECT ModelFile FROM DataItem"), testing::Each(L"NULL"));
    EXPECT_THAT(FilesBelow(narrower.folder / L"models"), IsEmpty());
}

}  // namespace
}  // namespace vantrel::test
