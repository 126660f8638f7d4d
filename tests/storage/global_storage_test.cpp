/*
 * Moves bytes in and out of a CGlobalStorage as arrays, as streams and as a compound file, and
 * checks what the block holds after each success or failure. Objects travel the whole way: saved
 * into a block, copied to a byte array, taken up by a second block and created again from its
 * storage. NoteServer has to exist while that happens, since creation goes through the class id.
 */
#include "storage/global_storage.h"

#include <map>

#include "note.h"
#include "storage/storage_enum_helper.h"
#include "streams.h"
#include "support/assertions.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

// A null storage gives an empty map, so the walk needs no check before it.
std::map<std::wstring, DWORD> ElementsOf(IStorage* storage) {
    std::map<std::wstring, DWORD> elements;
    CStorageEnumHelper walk(storage);
    std::wstring name;
    for (DWORD type = 0; walk.Next(name, type);) elements[name] = type;
    return elements;
}

TEST(GlobalStorage, TakesOnlyByteArraysOfOneDimension) {
    CGlobalStorage block;
    com::Variant array;
    EXPECT_HR(block.ToSafeArray(array.Put()), E_FAIL);

    array = com::Variant::ByteArray(com::Bytes{1, 2, 3});
    // A lower bound other than 0 is accepted: the elements are then numbered 1 to 3, and all three
    // are still taken.
    array.parray->rgsabound[0].lLbound = 1;
    ASSERT_OK(block.FromSafeArray(array));

    SAFEARRAYBOUND bounds[] = {{2, 0}, {2, 0}};
    com::SafeArray square;
    square.Reset(SafeArrayCreate(VT_UI1, 2, bounds));
    EXPECT_HR(block.FromSafeArray(com::Variant(std::move(square), VT_UI1)), E_INVALIDARG);
    EXPECT_HR(block.FromSafeArray(com::Variant(com::SafeArray(VT_I4, 2), VT_I4)), E_INVALIDARG);
    EXPECT_HR(block.FromSafeArray(com::Variant(com::SafeArray(), VT_UI1)), E_INVALIDARG);
    // The three refused arrays have left the earlier bytes in place.
    EXPECT_THAT(block.ToBytes(), ElementsAre(1, 2, 3));

    // Assign overwrites from the front and grows the block when needed, but does not shrink it:
    // one byte over 1, 2, 3 leaves 2, 3 behind. FromSafeArray does replace the whole content, even
    // with nothing.
    ASSERT_OK(block.Assign(com::Bytes{9}));
    EXPECT_THAT(block.ToBytes(), ElementsAre(9, 2, 3));
    ASSERT_OK(block.Assign(com::Bytes(5000, 7)));
    EXPECT_EQ(block.ToBytes(), com::Bytes(5000, 7));
    ASSERT_OK(block.FromSafeArray(com::Variant::ByteArray({})));
    EXPECT_THAT(block.ToBytes(), ElementsAre());
}

TEST(GlobalStorage, IsAllOfItsStream) {
    CGlobalStorage block;
    EXPECT_OK(block.LoadFromStream(StreamOf("").Get()));
    const auto source = StreamOf("abc");
    ASSERT_OK(block.LoadFromStream(source.Get()));

    const auto copy = StreamOf();
    CStreamArchive archive(ArchiveStore, copy.Get());
    block.Serialize(archive);
    EXPECT_EQ(BytesOf(copy), "abc");

    EXPECT_HR(block.LoadFromStream(source.Get()), STG_E_DOCFILECORRUPT);  // it stands at its end now
    // The failed load has also dropped the "abc" that the block held before.
    EXPECT_EQ(block.Get(), nullptr);
}

TEST(GlobalStorage, CarriesAnObjectOfAnAcceptedClassThroughAByteArray) {
    const NoteServer server;
    CGlobalStorage block;
    EXPECT_HR(block.SaveObject(nullptr), E_INVALIDARG);
    ASSERT_OK(block.SaveObject(com::Make<Note>(L"text")->Identity()));
    com::Variant array;
    ASSERT_OK(block.ToSafeArray(array.Put()));

    ComPtr<IUnknown> object;
    {
        // The block and this reference to its storage both end with the scope, so afterwards only
        // the object keeps the storage alive.
        CGlobalStorage received;
        ComPtr<IStorage> storage;
        ASSERT_OK(received.FromSafeArray(array));
        ASSERT_OK(received.GetStorage(storage));
        const auto acceptsNone = [](REFCLSID) { return false; };
        EXPECT_HR(CreateObjectFromStorage(storage.Get(), acceptsNone, object), E_NOINTERFACE);
        // The class is judged before anything is created, so a refused class never reaches the
        // factory.
        EXPECT_EQ(server.Created(), 0);
        ASSERT_OK(CreateObjectFromStorage(storage.Get(), Note::IsClass, object));
    }
    EXPECT_EQ(Note::Of(object).text, L"text");

    // The storage that the object kept has outlived its holder.
    const auto reloaded = com::Make<Note>();
    ASSERT_OK(LoadObjectFromStorage(Note::Of(object).source.Get(), reloaded->Identity()));
    EXPECT_EQ(reloaded->text, L"text");
}

TEST(GlobalStorage, CreatesACompoundFileOnlyInAnEmptyBlock) {
    CGlobalStorage block;
    ComPtr<IStorage> storage;
    const auto note = com::Make<Note>();
    ASSERT_OK(block.GetStorage(storage));
    ASSERT_OK(SaveObjectToNewSubStorage(note->Identity(), storage.Get(), L"Child"));
    // Saving into the root after the child must add a stream beside it and not clear the storage.
    ASSERT_OK(SaveObjectToStorage(note->Identity(), storage.Get()));

    ASSERT_OK(GetStorageOnHGlobal(block.Get(), storage));
    EXPECT_THAT(ElementsOf(storage.Get()),
                ElementsAre(Pair(L"Child", STGTY_STORAGE), Pair(L"Text", STGTY_STREAM)));
    ASSERT_OK(GetStorageOnHGlobal(nullptr, storage));
    EXPECT_THAT(ElementsOf(storage.Get()), ElementsAre());
    EXPECT_THAT(ElementsOf(nullptr), ElementsAre());

    // These bytes are not a compound file. GetStorage has to fail instead of creating one over
    // them, and has to clear the pointer, which still held the storage from above.
    ASSERT_OK(block.Assign(com::Bytes(600, 0xEE)));
    EXPECT_TRUE(FAILED(block.GetStorage(storage)));
    EXPECT_EQ(storage.Get(), nullptr);
}

}  // namespace
}  // namespace vantrel::test
