/*
 * Stores texts in package files, reads them back and looks at what is left on disk when an open or
 * a write fails. Put and Fetch each use an archive of their own, so every call opens the package
 * anew. A plain package is a compound file on disk; an encrypted one is written back when its
 * archive is released, which is why several tests use a scope to fix that moment.
 */
#include "storage/package.h"

#include <filesystem>

#include "com/scope_exit.h"
#include "storage/package_archive.h"
#include "storage/package_url.h"
#include "streams.h"
#include "support/assertions.h"
#include "support/files.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

// ERROR_FILE_NOT_FOUND as an HRESULT, for a missing package. A missing stream inside a package
// gives STG_E_FILENOTFOUND, which is a different code.
constexpr HRESULT kFileNotFound = 0x80070002;

void Put(const std::wstring& package, std::wstring_view passPhrase, std::wstring_view stream,
         std::wstring_view text) {
    CPackageArchive archive(ArchiveStore);
    archive.Open(package, passPhrase, stream);
    archive.Store(text);
}

std::wstring Fetch(const std::wstring& package, std::wstring_view passPhrase, std::wstring_view stream) {
    CPackageArchive archive(ArchiveLoad);
    archive.Open(package, passPhrase, stream);
    std::wstring text;
    // Reads through a clone, so every fetch also checks that a clone can read what the original
    // has opened.
    archive.Clone()->Load(text);
    return text;
}

TEST(Package, StoringCreatesWhatIsMissingAndKeepsTheRest) {
    for (const std::wstring_view passPhrase : {L"", L"secret"}) {
        const ScratchFolder folder;
        const std::wstring path = folder / L"a.opk";
        Put(path, passPhrase, L"Acme/Config.txt", L"one");
        // Empty parts of the path are skipped: the text is found below as Acme/2057/default.htm.
        Put(path, passPhrase, L"//Acme//2057/default.htm", L"two");

        // S_FALSE means that the file exists but is not a compound file, as its bytes are
        // encrypted.
        EXPECT_HR(StgIsStorageFile(path.c_str()), passPhrase.empty() ? S_OK : S_FALSE);
        EXPECT_EQ(Fetch(path, passPhrase, L"Acme/Config.txt"), L"one");
        EXPECT_EQ(Fetch(path, L"secret", L"Acme/2057/default.htm"), L"two");  // a plain one opens anyway
        EXPECT_HR(Thrown([&] { Fetch(path, passPhrase, L"Acme/1031/default.htm"); }), STG_E_FILENOTFOUND);
        EXPECT_TRUE(PackageStreamExists(path, L"Acme/Config.txt", passPhrase));
        // Acme/2057 exists, but as a storage and not as a stream.
        EXPECT_FALSE(PackageStreamExists(path, L"Acme/2057", passPhrase));
    }
}

TEST(Package, OpeningConvertsThePathAndCreatingDoesNot) {
    const ScratchFolder folder;
    Put(folder / L"My Files.opk", L"", L"s", L"text");
    std::wstring url = folder / L"My%20Files.opk";
    ToForwardSlashes(url);
    EXPECT_EQ(Fetch(url, L"", L"s"), L"text");

    EXPECT_HR(CPackageHelper(url + L".new", L"", false).Result(), kFileNotFound);
    const CPackageHelper missing(folder / L"missing.opk", L"", true);
    EXPECT_HR(missing.Result(), kFileNotFound);
    EXPECT_EQ(missing.Root(), nullptr);
    EXPECT_FALSE(fs::exists(folder / L"missing.opk"));
}

TEST(Package, AFileThatWillNotOpenIsLeftAsItIs) {
    const ScratchFolder folder;
    Put(folder / L"locked.opk", L"right", L"s", L"text");
    const std::string locked = ReadWholeFile(folder / L"locked.opk");
    Put(folder / L"plain.opk", L"", L"s", L"text");
    const std::string plain = ReadWholeFile(folder / L"plain.opk");
    // Declared after the folder, so it runs first: Windows does not remove a folder that is the
    // current one of a process.
    const com::ScopeExit goBack([before = fs::current_path()] { fs::current_path(before); });
    fs::current_path(folder.Path());

    // Each file is written as `file` and opened as `openedAs`. The relative and as%20given ones
    // are intact and fail only for the path they are opened by. The last is reached through its
    // converted name and then fails for its pass phrase.
    const struct {
        std::wstring file;
        std::string bytes;
        std::wstring openedAs;
        const wchar_t* passPhrase;
    } cases[] = {
        {L"wrong", locked, folder / L"wrong", L"wrong"},
        {L"none", locked, folder / L"none", L""},
        {L"cut", locked.substr(0, 301), folder / L"cut", L"right"},
        {L"empty", "", folder / L"empty", L"right"},
        {L"header", "XX" + plain.substr(2), folder / L"header", L""},
        {L"relative", plain, L".\\relative", L""},
        {L"as%20given", plain, folder / L"as%20given", L""},
        {L"as converted", locked, folder / L"as%20converted", L"wrong"},
    };
    for (const auto& [file, bytes, openedAs, passPhrase] : cases) {
        SCOPED_TRACE(testing::Message() << file);
        const std::wstring path = folder.Write(file, bytes);
        EXPECT_TRUE(FAILED(CPackageHelper(openedAs, passPhrase, false).Result()));
        EXPECT_TRUE(ReadWholeFile(path) == bytes);
    }
    // The failure at the converted name must not lead to a new file at the name as given.
    EXPECT_FALSE(fs::exists(folder / L"as%20converted"));
}

TEST(EncryptedPackage, EachKeepsItsOwnPassPhrase) {
    const ScratchFolder folder;
    {
        // Stays open while the second package is written with another pass phrase, and is written
        // back only at the end of the scope.
        CPackageArchive first(ArchiveStore);
        first.Open(folder / L"first.opk", L"first", L"s");
        first.Store(L"one");
        Put(folder / L"second.opk", L"second", L"s", L"two");
    }
    EXPECT_EQ(Fetch(folder / L"first.opk", L"first", L"s"), L"one");
    EXPECT_EQ(Fetch(folder / L"second.opk", L"second", L"s"), L"two");
}

TEST(EncryptedPackage, IsReplacedWholeOrNotAtAll) {
    const ScratchFolder folder;
    const std::wstring path = folder / L"a.opk";
    Put(path, L"key", L"s", L"old");

    // A write-back would drop these bytes, which reading ignores.
    const std::string before = ReadWholeFile(path) + "trailer";
    WriteWholeFile(path, before);
    EXPECT_EQ(Fetch(path, L"key", L"s"), L"old");
    {
        // Declared before the archive and so destroyed after it: the handle is still open when the
        // archive tries to replace the file.
        com::Handle reader;
        CPackageArchive archive(ArchiveStore);
        archive.Open(path, L"key", L"s");
        archive.Store(L"new");
        // Would let the file be overwritten, but not replaced.
        reader.Reset(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(reader);
    }
    EXPECT_TRUE(ReadWholeFile(path) == before);
    // The package is the only entry, so the failed replacement has left no temporary file.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder.Path())), 1);
}

// A release could not tell that the bytes went nowhere.
TEST(EncryptedPackage, ThatCannotBeWrittenFailsWhenCreated) {
    const ScratchFolder folder;
    const std::wstring held = folder.Write(L"held.opk", "kept");
    // Share mode 0 keeps everyone else from opening the file until the handle is closed.
    com::Handle holder(CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(holder);

    for (const std::wstring& path : {folder / L"missing\\a.opk", held}) {
        SCOPED_TRACE(testing::Message() << path);
        ComPtr<IStorage> plain, encrypted;
        const HRESULT plainResult = CreatePackageFile(path, L"", plain);
        ASSERT_TRUE(FAILED(plainResult));
        // The encrypted package has to report the same error as the plain one, at creation.
        EXPECT_HR(CreatePackageFile(path, L"secret", encrypted), plainResult);
        EXPECT_EQ(encrypted, nullptr);
    }
    EXPECT_FALSE(fs::exists(folder / L"missing"));
    // Needed before the read below, which the handle would block as well.
    holder.Reset();
    EXPECT_EQ(ReadWholeFile(held), "kept");
}

TEST(PackageUrl, HasForwardSlashesAndADriveColon) {
    EXPECT_EQ(MakePackageUrl(L"", LR"(C:\My Data\a.opk)", LR"(Acme\Default\default.htm)"),
              L"orrelo://C:/My Data/a.opk!/Acme/Default/default.htm");
    // A drive letter without a colon gets one, and a first argument that is not empty goes before
    // an @.
    EXPECT_EQ(MakePackageUrl(L"Acme", LR"(D\Pkg\a.opk)", L"x/y.htm"), L"orrelo://Acme@D:/Pkg/a.opk!/x/y.htm");
    EXPECT_EQ(MakePackageUrl(L"", L"", L"x"), L"orrelo://!/x");
    // Only the path inside the package has its backslashes turned, and its leading slash is kept
    // after the one that joins the parts.
    EXPECT_EQ(JoinPackagePath(LR"(C:\a.opk)", LR"(/x\y)"), LR"(C:\a.opk!//x/y)");
}

}  // namespace
}  // namespace vantrel::test
