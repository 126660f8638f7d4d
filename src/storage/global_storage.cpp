/*
 * Holds a global memory block and converts its contents to and from compound files, safe arrays,
 * byte spans and archives. The block is shared: a storage from GetStorage keeps it alive through
 * its byte object, so Free and Allocate only drop this holder's reference. Allocate puts a new
 * block in place of the old one and does not carry the contents over.
 */
#include "storage/global_storage.h"

#include <algorithm>

#include "com/global_memory.h"
#include "com/variant.h"
#include "storage/lock_bytes_impl.h"
#include "storage/object_storage.h"
#include "storage/storage_modes.h"
#include "storage/stream_archive.h"

namespace vantrel {
namespace {

class BlockLockBytes final : public com::Object<BlockLockBytes, ILockBytesImpl> {};

HRESULT OpenOrCreateStorage(ILockBytes* bytes, HGLOBAL block, ComPtr<IStorage>& storage) {
    storage = nullptr;
    ComPtr<IStorage> result;
    // The size alone decides. A block with bytes that are no compound file fails to open and is
    // not overwritten by a new one.
    if (block && GlobalSize(block) > 0) {
        RETURN_IF_FAILED(
            StgOpenStorageOnILockBytes(bytes, nullptr, ExclusiveMode(false), nullptr, 0, &result));
    } else {
        RETURN_IF_FAILED(StgCreateDocfileOnILockBytes(bytes, kCreateMode, 0, &result));
    }
    RETURN_IF_FAILED(bytes->Flush());
    // Set last, so that the caller has null after any failure.
    storage = result;
    return S_OK;
}

}  // namespace

// An empty handle leaves `block_` null, so that having no block has a single form.
CGlobalStorage::CGlobalStorage(com::GlobalMemory block) {
    if (block) block_ = std::make_shared<com::GlobalMemory>(std::move(block));
}

void CGlobalStorage::Allocate(size_t size) {
    *this = CGlobalStorage(com::AllocateGlobal(size));
}

HRESULT CGlobalStorage::GetStorage(ComPtr<IStorage>& storage) noexcept {
    return com::Guard([&] {
        if (!block_) Allocate(0);
        const auto bytes = com::Make<BlockLockBytes>();
        // The storage holds `bytes`, and `bytes` holds the block; this chain lets the storage
        // outlive the holder.
        bytes->Attach(block_);
        return OpenOrCreateStorage(bytes.Get(), Get(), storage);
    });
}

HRESULT CGlobalStorage::SaveObject(IUnknown* object) noexcept {
    // The object is saved into a separate image, so a failure on the way leaves the present block
    // as it was.
    CGlobalStorage image;
    ComPtr<IStorage> storage;
    RETURN_IF_FAILED(image.GetStorage(storage));
    RETURN_IF_FAILED(SaveObjectToStorage(object, storage.Get()));
    *this = std::move(image);
    return S_OK;
}

HRESULT CGlobalStorage::FromSafeArray(const VARIANT& array) noexcept {
    if (array.vt != (VT_ARRAY | VT_UI1) || !array.parray || SafeArrayGetDim(array.parray) != 1) {
        return E_INVALIDARG;
    }
    return com::Guard([&] {
        const com::LockedArray<const BYTE> locked(array.parray);
        // Makes Assign allocate to measure. Otherwise 3 bytes put into an old block of 10 would
        // leave its last 7 as a tail.
        Free();
        return Assign(locked.Elements());
    });
}

HRESULT CGlobalStorage::ToSafeArray(VARIANT* array) const noexcept {
    if (!array) return E_POINTER;
    if (!block_) return E_FAIL;
    try {
        *array = com::Variant::ByteArray(com::LockedGlobal(Get()).Bytes()).Detach();
        return S_OK;
    } catch (const std::exception&) {
        return E_FAIL;
    }
}

HRESULT CGlobalStorage::Assign(std::span<const BYTE> bytes) noexcept {
    return com::Guard([&] {
        // An empty span still gets a block if there is none, so success always leaves one.
        if (!block_ || GlobalSize(Get()) < bytes.size()) Allocate(bytes.size());
        std::ranges::copy(bytes, com::LockedGlobal(Get()).Bytes().begin());
        return S_OK;
    });
}

com::Bytes CGlobalStorage::ToBytes() const {
    const com::LockedGlobal locked(Get());
    return {locked.Bytes().begin(), locked.Bytes().end()};
}

HRESULT CGlobalStorage::LoadFromStream(IStream* stream) noexcept {
    const HRESULT result = com::Guard([&] {
        CStreamArchive archive(ArchiveLoad, stream);
        Serialize(archive);
        return S_OK;
    });
    // Serialize drops the old block before it reads, so a failed read may leave a new one partly
    // filled.
    if (FAILED(result)) Free();
    return result;
}

void CGlobalStorage::Serialize(CArchiveBase& archive) {
    if (!archive.IsLoading()) {
        const com::LockedGlobal locked(Get());
        return archive.WriteBytes(locked.Bytes().data(), locked.Bytes().size());
    }
    Free();
    // This is the length of the whole archive, not of what follows the position; from a later
    // start the read would run past the end.
    const DWORD size = archive.GetLength();
    AsArchiveFailure([&] { Allocate(size); });
    archive.ReadBytes(com::LockedGlobal(Get()).Bytes().data(), size);
}

HRESULT GetStorageOnHGlobal(HGLOBAL block, ComPtr<IStorage>& storage) noexcept {
    // Given no block, COM allocates one, which nobody else could free.
    ComPtr<ILockBytes> bytes;
    RETURN_IF_FAILED(CreateILockBytesOnHGlobal(block, block == nullptr, &bytes));
    // A null `block` takes the creating branch, which suits the empty memory that COM has just
    // allocated.
    return OpenOrCreateStorage(bytes.Get(), block, storage);
}

}  // namespace vantrel
