/*
 * Turns texts, memory blocks and graphs of objects into bytes and back, on top of the WriteBytes
 * and ReadBytes of a derived archive. Data of variable length is preceded by its count, which
 * loading checks before it relies on it. Objects are numbered in the order in which they pass, and
 * a repeated one is written as its number. Nothing in the bytes tells what comes next, so loading
 * must make the same calls in the same order as storing did.
 */
#include "storage/archive.h"

#include "com/global_memory.h"
#include "storage/global_storage.h"
#include "storage/persistent_class_list.h"

namespace vantrel {
namespace {

constexpr HRESULT kInvalidData = com::FromWin32(ERROR_INVALID_DATA);

// What precedes a persistent object.
constexpr DWORD kNullTag = 0;
constexpr DWORD kNewTag = 1;
constexpr DWORD kKnownTag = 2;

}  // namespace

void CArchiveBase::Check(HRESULT result) {
    if (FAILED(result)) throw CArchiveBaseException(result);
}

void CArchiveBase::RequireInput(ULONGLONG size) {
    // The sum is formed in 64 bits, so a huge claimed size cannot wrap around and pass. A size of
    // 0 passes at any position.
    if (size > 0 && GetPosition() + size > GetLength()) throw CArchiveBaseException(EndOfInputCode());
}

void CArchiveBase::Store(std::wstring_view text) {
    // The count is in characters and no terminator follows: L"abc" takes 4 + 6 = 10 bytes.
    Store<DWORD>(text.size());
    WriteBytes(text.data(), text.size() * sizeof(wchar_t));
}

void CArchiveBase::Load(std::wstring& text) {
    const auto count = Load<DWORD>();
    // Widened before multiplying, since a count of 0x80000000 would give 0 bytes in 32 bits.
    // Without the check, a damaged count would reach resize.
    RequireInput(ULONGLONG{count} * sizeof(wchar_t));
    AsArchiveFailure([&] { text.resize(count); });
    ReadBytes(text.data(), count * sizeof(wchar_t));
}

void CArchiveBase::Load(std::span<wchar_t> buffer) {
    const auto count = Load<DWORD>();
    // Equality fails as well, because the terminator needs a place: a buffer of 8 takes at most 7
    // characters.
    if (count >= buffer.size()) throw CArchiveBaseException(kInvalidData);
    ReadBytes(buffer.data(), count * sizeof(wchar_t));
    buffer[count] = L'\0';
}

void CArchiveBase::Store(const com::GlobalMemory& block) {
    StoreBlock(block.Get());
}

void CArchiveBase::StoreBlock(HGLOBAL block) {
    AsArchiveFailure([&] {
        const com::LockedGlobal locked(block);
        if (locked.Bytes().empty()) throw CArchiveBaseException(E_OUTOFMEMORY);
        Store<DWORD>(locked.Bytes().size());
        WriteBytes(locked.Bytes().data(), locked.Bytes().size());
    });
}

void CArchiveBase::Load(com::GlobalMemory& block) {
    const auto size = Load<DWORD>();
    if (size == 0) throw CArchiveBaseException(E_OUTOFMEMORY);
    RequireInput(size);
    AsArchiveFailure([&] {
        // Filled as a local first, so that a failed read leaves the caller's block as it was.
        com::GlobalMemory loaded = com::AllocateGlobal(size);
        ReadBytes(com::LockedGlobal(loaded.Get()).Bytes().data(), size);
        block = std::move(loaded);
    });
}

void CArchiveBase::Store(CPersistObj* object) {
    if (!object) return Store(kNullTag);

    // The object gets its number before Serialize runs, so a reference back to it from its own
    // fields is stored as known and the recursion ends. Storing A, B, A writes A and B as new,
    // then the known tag with index 0.
    const auto [entry, isNew] = state_.storedObjects.try_emplace(object, state_.storedObjects.size());
    Store(isNew ? kNewTag : kKnownTag);
    // The name goes out for known objects too, and LoadKnownObject has to read past it to reach
    // the index.
    Store(object->GetRuntimeClass().name);
    isNew ? object->Serialize(*this) : Store(entry->second);
}

void CArchiveBase::Load(std::shared_ptr<CPersistObj>& object) {
    switch (Load<DWORD>()) {
        case kNullTag: object = nullptr; break;
        case kNewTag: object = LoadNewObject(); break;
        case kKnownTag: object = LoadKnownObject(); break;
        default: throw CArchiveBaseException(kInvalidData);
    }
}

std::shared_ptr<CPersistObj> CArchiveBase::LoadNewObject() {
    std::wstring className;
    Load(className);
    const PersistentClassRecord* record = FindPersistentClass(className);
    if (!record) throw CArchiveBaseException(ERROR_NOT_FOUND);
    // The class is known but has no function to create it, unlike the unknown name above.
    if (!record->create) throw CArchiveBaseException(kInvalidData);

    // It has its index before its fields are read, since they may refer back to it.
    std::shared_ptr<CPersistObj> object = record->create();
    state_.loadedObjects.push_back(object);
    object->Serialize(*this);
    return object;
}

std::shared_ptr<CPersistObj> CArchiveBase::LoadKnownObject() {
    std::wstring uncheckedClassName;
    Load(uncheckedClassName);
    const auto index = Load<DWORD>();
    if (index < state_.loadedObjects.size()) {
        // The list holds weak references: if the last owner has dropped the object since it was
        // loaded, the reference fails as invalid data.
        if (auto object = state_.loadedObjects[index].lock()) return object;
    }
    throw CArchiveBaseException(kInvalidData);
}

void CArchiveBase::Store(IUnknown* object) {
    // The pointer itself is the key, so two different interface pointers to one object count as
    // two objects.
    const auto [entry, isNew] = state_.storedComObjects.try_emplace(object, state_.storedComObjects.size());
    Store(entry->second);
    if (isNew) StoreObjectImage(object);
}

void CArchiveBase::Load(const ClassFilter& accepts, REFIID iid, void** object) {
    *object = nullptr;
    // There is no tag here: an index not yet in the list announces an image. The first object
    // comes as 0 while the list is empty and is loaded; a second 0 finds one entry and reuses it.
    const auto index = Load<DWORD>();
    if (index < state_.loadedComObjects.size()) {
        return Check(state_.loadedComObjects[index]->QueryInterface(iid, object));
    }
    const ComPtr<IUnknown> loaded = LoadObjectImage(accepts);
    Check(loaded->QueryInterface(iid, object));
    // Only a raw pointer is kept, and `loaded` gives up its reference on return. The caller's
    // reference in *object must therefore outlast later loads.
    state_.loadedComObjects.push_back(loaded.Get());
}

void CArchiveBase::StoreObjectImage(IUnknown* object) {
    CGlobalStorage image;
    Check(image.SaveObject(object));
    StoreBlock(image.Get());
}

ComPtr<IUnknown> CArchiveBase::LoadObjectImage(const ClassFilter& accepts) {
    com::GlobalMemory block;
    // The whole block is read before an object is made from it, so a failure to create one leaves
    // the position behind the image.
    Load(block);
    ComPtr<IStorage> storage;
    Check(CGlobalStorage(std::move(block)).GetStorage(storage));
    ComPtr<IUnknown> object;
    Check(CreateObjectFromStorage(storage.Get(), accepts, object));
    return object;
}

}  // namespace vantrel
