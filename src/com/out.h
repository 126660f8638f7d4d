// Answering through an out parameter, in one line: `return com::Return(name_, pVal);`
// A null out pointer gives E_POINTER. Nothing here throws.
#pragma once

#include <string_view>
#include <type_traits>

#include "com/bstr.h"
#include "com/ptr.h"
#include "com/result.h"

namespace com {

// Numbers, handles and plain structures.
template <class T>
requires(!std::is_same_v<T, BSTR> && !std::is_same_v<T, VARIANT> &&
         !std::is_convertible_v<T, IUnknown*>) HRESULT Return(std::type_identity_t<T> value, T* out)
noexcept {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

inline HRESULT Return(std::wstring_view text, BSTR* out) noexcept {
    if (!out) return E_POINTER;
    *out = SysAllocStringLen(text.data(), text.size());
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Hands out a new reference to the object's interface I; no object gives null and S_OK.
template <class T, class I>
HRESULT Return(const ComPtr<T>& object, I** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    return object ? object.CopyTo(out) : S_OK;
}

constexpr VARIANT_BOOL ToVariantBool(bool value) noexcept {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace com
