#include "storage/archive.h"

#include "com/global_memory.h"
#include "note.h"
#include "storage/file_archive.h"
#include "storage/line_2d.h"
#include "storage/stream_archive.h"
#include "streams.h"
#include "support/assertions.h"
#include "support/files.h"

namespace vantrel::test {
namespace {

constexpr HRESULT kInvalidData = 0x8007000D;
const std::string kLineName = "07000000 4300 4C00 6900 6E00 6500 3200 4400";

template <class T>
void LoadA(CArchiveBase& archive) {
    T value;
    archive.Load(value);
}

TEST(Archive, ValuesHaveFixedBytes) {
    const std::string bytes = FromHex(
        "7F 3412 FEFFFFFF 000000000000F83F 00000000 0000 0000 C000000000000046"
        "03000000 610062006300 00000000 02000000 78007900 02000000 ABCD");
    const auto stream = StreamOf();
    CStreamArchive out(ArchiveStore, stream.Get());
    out.Store<BYTE>(0x7F);
    out.Store<WORD>(0x1234);
    out.Store(-2L);
    out.Store(1.5);
    out.Store(IID_IUnknown);
    out.Store(L"abc");
    out.Store(std::wstring());
    out.Store(std::wstring(L"xy"));
    com::GlobalMemory block = com::AllocateGlobal(2);
    std::ranges::copy(FromHex("ABCD"), com::LockedGlobal(block.Get()).Bytes().begin());
    out.Store(block);
    EXPECT_HR(Thrown([&] { out.Store(com::AllocateGlobal(0)); }), E_OUTOFMEMORY);
    EXPECT_EQ(BytesOf(stream), bytes);

    CStreamArchive in(ArchiveLoad, StreamOf(bytes).Get());
    EXPECT_EQ(in.Load<BYTE>(), 0x7F);
    EXPECT_EQ(in.Load<WORD>(), 0x1234);
    EXPECT_EQ(in.Load<long>(), -2);
    EXPECT_EQ(in.Load<double>(), 1.5);
    EXPECT_TRUE(in.Load<GUID>() == IID_IUnknown);
    wchar_t exactFit[4] = {L'?', L'?', L'?', L'?'};
    in.Load(exactFit);
    EXPECT_STREQ(exactFit, L"abc");
    std::wstring text = L"stale";
    in.Load(text);
    EXPECT_EQ(text, L"");
    in.Load(text);
    EXPECT_EQ(text, L"xy");
    block.Reset();
    in.Load(block);
    EXPECT_TRUE(std::ranges::equal(com::LockedGlobal(block.Get()).Bytes(), com::Bytes{0xAB, 0xCD}));
}

TEST(Archive, PersistentObjectsAreStoredOnceByClassName) {
    const std::string zero = "0000000000000000";
    const std::string one = "000000000000F03F";
    const std::string bytes = FromHex("01000000" + kLineName + "0400 4E04" + zero + "0000000000000040" + one +
                                      zero + one + zero + "00000000" + "02000000" + kLineName + "00000000");
    CLine2D line;
    line.vectors[0].y = 2;
    const auto stream = StreamOf();
    CStreamArchive out(ArchiveStore, stream.Get());
    out.Store(&line);
    out.Store(static_cast<CPersistObj*>(nullptr));
    out.Clone()->Store(&line);  // a clone knows what its original has seen
    EXPECT_EQ(BytesOf(stream), bytes);

    CStreamArchive in(ArchiveLoad, StreamOf(bytes).Get());
    std::shared_ptr<CPersistObj> loaded[3];
    for (auto& object : loaded) in.Load(object);
    EXPECT_EQ(dynamic_cast<CLine2D&>(*loaded[0]).vectors, line.vectors);
    EXPECT_EQ(loaded[0]->Schema(), (SchemaNumbers{4, 1102}));
    EXPECT_EQ(loaded[1], nullptr);
    EXPECT_EQ(loaded[2], loaded[0]);
}

TEST(Archive, ComObjectsAreStoredOnceAsImages) {
    const NoteServer server;
    const auto first = com::Make<Note>(L"first");
    const auto second = com::Make<Note>(L"second");
    const auto stream = StreamOf();
    CStreamArchive out(ArchiveStore, stream.Get());
    out.Store(first->Identity());
    const DWORD secondAt = out.GetPosition();
    out.Store(second->Identity());
    const DWORD referenceAt = out.GetPosition();
    out.Store(second->Identity());

    const std::string bytes = BytesOf(stream);
    EXPECT_EQ(bytes.substr(0, 4), FromHex("00000000"));
    EXPECT_EQ(bytes.substr(8, 4), FromHex("D0CF11E0"));
    EXPECT_EQ(bytes.substr(secondAt, 4), FromHex("01000000"));
    EXPECT_EQ(bytes.substr(referenceAt), FromHex("01000000"));

    CStreamArchive in(ArchiveLoad, StreamOf(bytes).Get());
    ComPtr<IPersist> loaded[3];
    for (auto& object : loaded) in.Load(Note::IsClass, IID_PPV_ARGS(&object));
    EXPECT_EQ(Note::Of(loaded[0]).text, L"first");
    EXPECT_EQ(Note::Of(loaded[1]).text, L"second");
    EXPECT_EQ(loaded[2].Get(), loaded[1].Get());

    ComPtr<IDispatch> lacking;
    CStreamArchive again(ArchiveLoad, StreamOf(bytes).Get());
    EXPECT_HR(Thrown([&] { again.Load(Note::IsClass, IID_PPV_ARGS(&lacking)); }), E_NOINTERFACE);
}

TEST(Archive, DamagedInputThrowsItsCode) {
    constexpr HRESULT kCutShort = S_FALSE;  // stands for the code of the transport
    const auto loadObject = LoadA<std::shared_ptr<CPersistObj>>;
    const struct {
        std::string hex;
        void (*load)(CArchiveBase&);
        HRESULT code;
    } cases[] = {
        {"010203", LoadA<DWORD>, kCutShort},
        {"02000000 6100", LoadA<std::wstring>, kCutShort},
        {"01000080 6100", LoadA<std::wstring>, kCutShort},  // twice this count is 2 in 32 bits
        {"FFFFFFFF 6100", LoadA<com::GlobalMemory>, kCutShort},
        {"00000000", LoadA<com::GlobalMemory>, E_OUTOFMEMORY},
        {"02000000 61006200", LoadA<wchar_t[2]>, kInvalidData},
        {"FFFFFFFF 61006200", LoadA<wchar_t[2]>, kInvalidData},
        {"03000000", loadObject, kInvalidData},
        {"02000000" + kLineName + "00000000", loadObject, kInvalidData},
        {"01000000" + kLineName + "0400 4E04 00", loadObject, kCutShort},
        {"01000000 07000000 6300 6C00 6900 6E00 6500 3200 6400", loadObject, ERROR_NOT_FOUND},  // cline2d
        {"01000000 0B000000 4300 5000 6500 7200 7300 6900 7300 7400 4F00 6200 6A00 0400 4E04", loadObject,
         kInvalidData},  // CPersistObj
    };
    const ScratchFolder folder;
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.hex);
        const bool cutShort = damaged.code == kCutShort;
        CStreamArchive stream(ArchiveLoad, StreamOf(FromHex(damaged.hex)).Get());
        EXPECT_HR(Thrown([&] { damaged.load(stream); }), cutShort ? STG_E_DOCFILECORRUPT : damaged.code);

        CFileArchive file(ArchiveLoad);
        file.Open(folder.Write(L"damaged", FromHex(damaged.hex)));
        EXPECT_HR(Thrown([&] { damaged.load(file); }), cutShort ? ERROR_HANDLE_EOF : damaged.code);
    }
}

TEST(FileArchive, OverwritesOrTruncatesAndSharesItsPositionWithClones) {
    const ScratchFolder folder;
    EXPECT_HR(Thrown([&] { CFileArchive(ArchiveLoad).Open(folder / L"missing"); }), ERROR_FILE_NOT_FOUND);

    const std::wstring path = folder.Write(L"file", "0123456789");
    CFileArchive archive(ArchiveStore);
    archive.Open(path, false);
    archive.WriteBytes("ab", 2);
    archive.Clone()->WriteBytes("c", 1);
    EXPECT_EQ(archive.GetPosition(), 3u);
    EXPECT_EQ(archive.Seek(5), 5u);
    archive.WriteBytes("d", 1);
    EXPECT_OK(archive.SetLength(8));
    EXPECT_EQ(ReadWholeFile(path), "abc34d67");
    EXPECT_HR(Thrown([&] { archive.Load<BYTE>(); }), ERROR_ACCESS_DENIED);

    const FILETIME written = {0, 0x01C00000};
    FILETIME read{};
    EXPECT_TRUE(archive.SetLastWriteTime(&written));
    CFileArchive reader(ArchiveLoad);
    reader.Open(path);
    EXPECT_TRUE(reader.GetLastWriteTime(&read));
    EXPECT_EQ(CompareFileTime(&read, &written), 0);

    archive.Open(path, true);
    EXPECT_EQ(archive.GetLength(), 0u);
}

}  // namespace
}  // namespace vantrel::test
