// Update files as bytes. What they are held against is made here, without the library's help.

#include <map>

#include "frame/deployment.h"
#include "frame/file_version_info.h"
#include "luminaire/update/update_test.h"
#include "support/error_log_reader.h"

namespace vantrel::test {
namespace {

using testing::HasSubstr;
using FileFormat = UpdateTest;

// STGM_CREATE replaces a file already at the path, which lets a loop make the same name again in
// each pass. Without STGM_TRANSACTED, writes need no Commit.
constexpr DWORD kCreate = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kRead = STGM_READ | STGM_SHARE_EXCLUSIVE;

template <class T>
std::string Raw(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Longs(const Numbers& numbers) {
    std::string bytes;
    for (const long number : numbers) bytes += Raw(number);
    return bytes;
}

// A text is its length in UTF-16 units, as four bytes, then the units with no terminator: "A"
// gives 01 00 00 00 41 00. Names and values simply alternate in the list.
std::string Texts(const std::vector<std::wstring>& texts) {
    std::string bytes;
    for (const std::wstring& text : texts) {
        bytes += Raw<DWORD>(text.size());
        for (const wchar_t unit : text) bytes += Raw(unit);
    }
    return bytes;
}

// Of a writer with another class id, and the version 1.2.3.65535.
const std::string kForeignHeader = Raw(IID_IUnknown) + Raw<WORD[4]>({1, 2, 3, 65535});

// Read from the built DLL, so that the expected bytes follow its version. ASSERT cannot be used in
// a function that returns a value.
std::string OwnHeader() {
    CFileVersionInfo dll;
    EXPECT_TRUE(dll.Create(BinaryPath(L"KVXVantrel.dll")));
    return Raw(CLSID_SLDHelper) + Raw(dll.FileVersion());
}

// Streams by their bytes, and storages by the article whose product they hold.
std::wstring MakeFile(const std::wstring& path, const std::map<std::wstring, std::string>& streams,
                      const std::map<std::wstring, long>& products = {}) {
    ComPtr<IStorage> file;
    Require(StgCreateDocfile(path.c_str(), kCreate, 0, &file));
    for (const auto& [name, bytes] : streams) {
        ComPtr<IStream> stream;
        Require(file->CreateStream(name.c_str(), kCreate, 0, 0, &stream));
        Require(stream->Write(bytes.data(), bytes.size(), nullptr));
    }
    for (const auto& [name, articleId] : products) {
        ComPtr<IStorage> storage;
        Require(file->CreateStorage(name.c_str(), kCreate, 0, 0, &storage));
        // OleSave writes the object's class id into the storage before it calls Save; without it
        // the storage would name no class.
        Require(OleSave(As<IPersistStorage>(Article(articleId)).Get(), storage.Get(), FALSE));
    }
    return path;
}

// The bytes of each stream, and the class id of each storage; that of the root has the empty name.
using Elements = std::map<std::wstring, std::string>;
Elements ElementsOf(const std::wstring& path) {
    ComPtr<IStorage> file;
    Require(StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &file));
    STATSTG status;
    Require(file->Stat(&status, STATFLAG_NONAME));
    Elements elements{{L"", Raw(status.clsid)}};

    ComPtr<IEnumSTATSTG> walk;
    Require(file->EnumElements(0, nullptr, 0, &walk));
    while (walk->Next(1, &status, nullptr) == S_OK) {
        // Next allocates each name for the caller, who has to free it; the Stat above asked for
        // none.
        const com::TaskMemory<wchar_t*> name(status.pwcsName);
        std::string& bytes = elements[name.Get()] = Raw(status.clsid);
        if (status.type != STGTY_STREAM) continue;
        ComPtr<IStream> stream;
        Require(file->OpenStream(name.Get(), nullptr, kRead, 0, &stream));
        bytes.resize(status.cbSize.LowPart);
        Require(stream->Read(bytes.data(), bytes.size(), nullptr));
    }
    return elements;
}

TEST_F(FileFormat, IsWrittenByteForByte) {
    const std::wstring path = folder_ / L"update.sld";
    const Helper helper = NewHelper();
    ASSERT_OK(helper->SaveFile(B(path)));
    EXPECT_EQ(ElementsOf(path),
              (Elements{{L"", Raw(CLSID_SLDHelper)}, {L"CONTENTS_46", OwnHeader() + Longs({0, 0})}}));

    // A product's storage is named by its article in eight hex digits: 123456 is 0001e240, and -2
    // is fffffffe.
    ASSERT_OK(helper->AddProduct(Article(123456).Get()));
    ASSERT_OK(helper->AddProduct(Article(-2).Get()));
    ASSERT_OK(helper->put_Description(B(L"Весна")));
    ASSERT_OK(helper->AddSLDOperation(123456, SLDOP_ADD_IF_NEWER));
    ASSERT_OK(helper->AddSLDOperation(5, SLDOP_REMOVE));
    ASSERT_OK(helper->SaveFile(B(path)));

    // No manufacturer was put: adding a product filled it in. After it come two operations in the
    // order of adding, 123456 with type 1 and 5 with type 3.
    const std::string description = OwnHeader() + Longs({2}) +
                                    Texts({L"Description", L"Весна", L"Manufacturer", L"BRELLMARK"}) +
                                    Longs({2, 123456, 1, 5, 3});
    EXPECT_EQ(ElementsOf(path), (Elements{{L"", Raw(CLSID_SLDHelper)},
                                          {L"CONTENTS_46", description},
                                          {L"0001e240", Raw(deployment::kProductClass)},
                                          {L"fffffffe", Raw(deployment::kProductClass)}}));
    EXPECT_THAT(FilesIn(folder_), testing::ElementsAre(L"update.sld"));
}

TEST_F(FileFormat, AnotherWritersFileReplacesWhatWasHeldAndIsWrittenBackInTodaysForm) {
    // Of the four pairs two are named Manufacturer, and the later value, B, wins. Operations are
    // not merged like that: both of article 9 are kept, even the one of type 77.
    const std::string description =
        kForeignHeader + Longs({4}) +
        Texts({L"Manufacturer", L"A", L"a", L"", L"Z", L"kept", L"Manufacturer", L"B"}) +
        Longs({3, 123456, 2, 9, 77, 9, 3});
    // CONTENTS counts only when there is no CONTENTS_46.
    const std::map<std::wstring, std::string> variants[] = {
        {{L"CONTENTS", description}},
        {{L"CONTENTS", "passed over"}, {L"CONTENTS_46", description}},
    };
    for (const auto& streams : variants) {
        const std::wstring path =
            MakeFile(folder_ / L"OLDER.SLD", streams, {{L"Down light 123456", 123456}, {L"Spare parts", 1}});
        const Helper helper = FilledHelper();
        ASSERT_OK(helper->LoadFile(B(path)));
        EXPECT_EQ(Summary(helper), L"B||123456@100 1@100 |123456:2 9:77 9:3 ");
        EXPECT_EQ(Get(helper, &ISLDHelper::get_SLDVersion), L"1.2.3.65535");

        // A null name means the current file, here the one that LoadFile read.
        ASSERT_OK(As<IPersistFile>(helper)->Save(nullptr, FALSE));
        // Pairs are written in the order of their character codes, Z before a, and one with an
        // empty value survives too.
        const std::string rewritten = OwnHeader() + Longs({3}) +
                                      Texts({L"Manufacturer", L"B", L"Z", L"kept", L"a", L""}) +
                                      Longs({3, 123456, 2, 9, 77, 9, 3});
        // "Down light 123456" ends in a number and gets the usual hex name; "Spare parts" has none
        // and keeps its own.
        EXPECT_EQ(ElementsOf(path), (Elements{{L"", Raw(CLSID_SLDHelper)},
                                              {L"CONTENTS_46", rewritten},
                                              {L"0001e240", Raw(deployment::kProductClass)},
                                              {L"Spare parts", Raw(deployment::kProductClass)}}));
    }

    const Helper helper = FilledHelper();
    // A negative count of operations reads as none, whereas a negative count of pairs fails the
    // load in ADamagedDescriptionChangesNothing.
    const std::string negativeCount = kForeignHeader + Longs({0, -5});
    ASSERT_OK(helper->LoadFile(B(MakeFile(folder_ / L"none.sld", {{L"CONTENTS_46", negativeCount}}))));
    EXPECT_EQ(Summary(helper), L"|||");
}

TEST_F(FileFormat, WithoutADescriptionEachProductIsAddedIfNewer) {
    // The article is taken from the storage's name: eight hex digits (000000ff is 255), or else a
    // decimal number at its end (42 is not 0x42). "Spare parts" has none, and the second 16 finds
    // its number taken; both products are still listed, but neither adds an operation.
    const std::wstring path = MakeFile(folder_ / L"oldest.sld", {{L"Notes 3", "a stream"}},
                                       {{L"Pendant 123456", 123456},
                                        {L"Pendant 16", 16},
                                        {L"The same again 16", 1},
                                        {L"000000ff", 255},
                                        {L"42", 42},
                                        {L"Spare parts", 2}});
    const Helper helper = FilledHelper();
    ASSERT_OK(helper->LoadFile(B(path)));
    // Without a description only the products are replaced. Both texts and the earlier operations
    // stay, so 7:2 is still there although product 7 is gone.
    EXPECT_EQ(
        Summary(helper),
        L"BRELLMARK|Spring|16@100 42@100 255@100 123456@100 2@100 1@100 |7:2 8:3 16:1 42:1 255:1 123456:1 ");

    const auto operations = Operations(helper);
    // The first two operations are the helper's earlier ones: 7 has lost its product, and 8 is a
    // removal. The others must each find the product of their own article.
    for (const auto& operation : std::span(operations).subspan(2)) {
        EXPECT_EQ(Get(As<IProduct>(Get(operation, &ISLDOperation::get_Product)), &IProduct::get_ArticleID),
                  Get(operation, &ISLDOperation::get_ArticleID));
    }
}

TEST_F(FileFormat, ADamagedDescriptionChangesNothing) {
    const std::string properties = kForeignHeader + Longs({1}) + Texts({L"Description", L"Autumn"});
    // The entries break off ever later: before the header, before the pair count, in the pairs,
    // before the operation count, in the operations. {2, 1, 3, 2} promises two operations, gives
    // article 1 with type 3, and ends before the second one's type.
    const std::string damaged[] = {
        "",
        kForeignHeader,
        kForeignHeader + Longs({-1}),                   // more pairs than any stream holds
        kForeignHeader + Longs({1, 0x7fffffff, 0, 0}),  // and a longer text
        properties,
        properties + Longs({2, 1, 3, 2}),
        properties + Longs({0x7fffffff, 1, 3}),
    };
    const Helper helper = FilledHelper();
    for (const std::string& description : damaged) {
        SCOPED_TRACE(&description - damaged);
        // The product storage is sound, so only the description can cause the failure, and product
        // 1 must not slip in before that.
        const std::wstring path =
            MakeFile(folder_ / L"bad.sld", {{L"CONTENTS_46", description}}, {{L"00000001", 1}});
        ComPtr<IStorage> file;
        ASSERT_OK(StgOpenStorage(path.c_str(), nullptr, kRead, nullptr, 0, &file));
        // Loaded as a storage to see the exact code; through LoadFile a cut description gives
        // E_NOINTERFACE, as short.sld does in the next test.
        EXPECT_HR(As<IPersistStorage>(helper)->Load(file.Get()), STG_E_DOCFILECORRUPT);
        EXPECT_EQ(Summary(helper), kFilled);
        EXPECT_EQ(Get(helper, &ISLDHelper::get_SLDVersion), L"0.0.0.0");
    }
}

TEST_F(FileFormat, AFileThatIsNotLoadedGivesAFailure) {
    const std::wstring good = folder_ / L"good.sld";
    ASSERT_OK(FilledHelper()->SaveFile(B(good)));
    const Helper helper = NewHelper();
    ASSERT_OK(helper->LoadFile(B(good)));
    const std::string bytes = ReadWholeFile(good);

    // missing.dat has the wrong ending too, yet is reported as not found, so existence is checked
    // first; misnamed.dat holds good bytes and fails by its name alone. header.sld keeps 512
    // bytes, a compound file's header, so its signature is right and all else is gone.
    const std::pair<std::wstring, HRESULT> cases[] = {
        {L"", E_INVALIDARG},
        {folder_ / L"missing.dat", com::FromWin32(ERROR_FILE_NOT_FOUND)},
        {folder_.Write(L"misnamed.dat", bytes), E_INVALIDARG},
        {folder_.Write(L"text.sld", "no compound file"), E_NOINTERFACE},
        {folder_.Write(L"empty.sld", ""), E_NOINTERFACE},
        {folder_.Write(L"header.sld", bytes.substr(0, 512)), E_NOINTERFACE},
        {folder_.Write(L"half.sld", bytes.substr(0, bytes.size() / 2)), E_NOINTERFACE},
        {MakeFile(folder_ / L"short.sld", {{L"CONTENTS_46", kForeignHeader}}), E_NOINTERFACE},
    };
    for (const auto& [path, result] : cases) {
        SCOPED_TRACE(testing::PrintToString(path));
        const ErrorLogReader log;
        EXPECT_HR(helper->LoadFile(B(path)), result);
        EXPECT_EQ(Summary(helper), kFilled);
        // Only a file that gets as far as being loaded leaves an entry in the log.
        if (result == E_NOINTERFACE) {
            EXPECT_THAT(log.Text(),
                        HasSubstr("SLDHelper::IPersistFile::Load failed with HRESULT 0x80004002"));
        } else {
            EXPECT_EQ(log.Text(), "");
        }
    }
    // The failed loads must not change the current file, as a save without a name would go there.
    com::TaskMemory<wchar_t*> current;
    ASSERT_OK(As<IPersistFile>(helper)->GetCurFile(current.Put()));
    EXPECT_EQ(current.Get(), good);
}

TEST_F(FileFormat, AStorageOfAnotherClassIsNeverLoaded) {
    // The class that it names would load it without complaint.
    const std::wstring path = folder_ / L"foreign.sld";
    {
        // The block releases both storages, which are open exclusively, before LoadFile needs the
        // file.
        ComPtr<IStorage> file;
        ASSERT_OK(StgCreateDocfile(path.c_str(), kCreate, 0, &file));
        ComPtr<IStorage> storage;
        ASSERT_OK(file->CreateStorage(L"00000005", kCreate, 0, 0, &storage));
        ASSERT_OK(WriteClassStg(storage.Get(), CLSID_SLDHelper));
    }
    const Helper helper = NewHelper();
    // Loading succeeds all the same. The refusal shows when the product is asked for: as a null
    // item in the collection, and as an error from the operation for article 5.
    ASSERT_OK(helper->LoadFile(B(path)));
    EXPECT_THAT(Items<IDispatch>(Get(helper, &ISLDHelper::get_Products)),
                testing::ElementsAre(testing::IsFalse()));
    ComPtr<IDispatch> product;
    EXPECT_HR(Operations(helper).at(0)->get_Product(&product), E_NOINTERFACE);
}

}  // namespace
}  // namespace vantrel::test
