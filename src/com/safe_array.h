// SAFEARRAYs: owning them, finding them in a VARIANT, and reaching their elements.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

#include "com/handle.h"
#include "com/result.h"

namespace com {

using Bytes = std::vector<BYTE>;

// Owns a SAFEARRAY.
class SafeArray : public Unique<SAFEARRAY*, SafeArrayDestroy> {
public:
    SafeArray() noexcept = default;

    // One dimension, counted from 0, filled with zeros. Throws std::bad_alloc.
    SafeArray(VARTYPE elementType, size_t count);
};

// The array in a VARIANT, whether it is passed by value, by reference or inside a script's variable. It stays
// the caller's. No array gives DISP_E_BADVARTYPE, a null one E_INVALIDARG.
HRESULT FindArray(const VARIANT& value, SAFEARRAY*& array, VARTYPE& elementType) noexcept;

// The number of elements in the array's first dimension.
HRESULT CountElements(SAFEARRAY* array, size_t& count) noexcept;

// Keeps an array locked, and shows the elements of its first dimension in the order they are stored. Throws
// Error when the array cannot be locked or its elements do not have the size of T.
template <class T>
class LockedArray {
public:
    explicit LockedArray(SAFEARRAY* array) : array_(array) {
        ThrowIfFailed(CountElements(array, count_));
        if (SafeArrayGetElemsize(array) != sizeof(T)) throw Error(DISP_E_TYPEMISMATCH);
        ThrowIfFailed(SafeArrayLock(array));
    }
    LockedArray(const LockedArray&) = delete;
    LockedArray& operator=(const LockedArray&) = delete;
    ~LockedArray() { SafeArrayUnlock(array_); }

    std::span<T> Elements() const noexcept { return {static_cast<T*>(array_->pvData), count_}; }

private:
    SAFEARRAY* array_;
    size_t count_ = 0;
};

}  // namespace com
