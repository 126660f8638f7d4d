// References to COM objects.
//
// This is the toolchain's ComPtr, which differs from Microsoft's in two ways that matter: Attach() adds a
// reference, so do not use it, and move assignment leaves its source holding the object.
#pragma once

#include <windows.h>

#include <wrl/client.h>

namespace Microsoft::WRL {

// Without this, two references would be compared as two booleans.
template <class T, class U>
bool operator==(const ComPtr<T>& a, const ComPtr<U>& b) noexcept {
    return a.Get() == b.Get();
}

}  // namespace Microsoft::WRL

using Microsoft::WRL::ComPtr;

namespace com {

// The object's interface I; empty when the object is null or does not have it.
template <class I>
ComPtr<I> TryAs(IUnknown* object) noexcept {
    ComPtr<I> result;
    if (object && FAILED(object->QueryInterface(IID_PPV_ARGS(&result)))) return nullptr;
    return result;
}

// Creates an object of the class, wherever its server runs. What `object` held is released first.
template <class I>
HRESULT CreateInstance(REFCLSID classId, ComPtr<I>& object) noexcept {
    return CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&object));
}

}  // namespace com
