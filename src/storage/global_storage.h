#pragma once

#include <windows.h>

#include <memory>
#include <span>

#include "com/handle.h"
#include "com/ptr.h"
#include "com/safe_array.h"

namespace vantrel {

class CArchiveBase;

// One movable memory block, seen as bytes, as a byte array or as a compound file.
class CGlobalStorage {
public:
    CGlobalStorage() noexcept = default;
    explicit CGlobalStorage(com::GlobalMemory block);
    CGlobalStorage(CGlobalStorage&&) noexcept = default;
    CGlobalStorage& operator=(CGlobalStorage&&) noexcept = default;

    // Null when there is no block. It stays the holder's.
    HGLOBAL Get() const noexcept { return block_ ? block_->Get() : nullptr; }
    void Free() noexcept { block_.reset(); }

    // Opens the compound file in the block, or creates one where the block is missing or empty. The storage
    // may outlive the holder, as it does inside an object that was loaded from it.
    HRESULT GetStorage(ComPtr<IStorage>& storage) noexcept;

    // Replaces the block by a compound file that holds the object.
    HRESULT SaveObject(IUnknown* object) noexcept;

    // Takes exactly VT_ARRAY | VT_UI1 of one dimension; anything else is E_INVALIDARG and changes nothing.
    HRESULT FromSafeArray(const VARIANT& array) noexcept;

    // Overwrites `array` without clearing it. E_FAIL when there is no block.
    HRESULT ToSafeArray(VARIANT* array) const noexcept;

    // A block that is large enough is reused, and keeps its size.
    HRESULT Assign(std::span<const BYTE> bytes) noexcept;
    com::Bytes ToBytes() const;

    // The block has no length field: it is all of the stream, which must stand at its start.
    HRESULT LoadFromStream(IStream* stream) noexcept;
    void Serialize(CArchiveBase& archive);

private:
    void Allocate(size_t size);

    std::shared_ptr<const com::GlobalMemory> block_;
};

// As GetStorage, on a block that stays the caller's and must outlive the storage.
HRESULT GetStorageOnHGlobal(HGLOBAL block, ComPtr<IStorage>& storage) noexcept;

}  // namespace vantrel
