#pragma once

#include <windows.h>

#include <objsafe.h>

#include "com/object.h"

// The toolchain declares the interface, but not for __uuidof.
__CRT_UUID_DECL(IObjectSafety, 0xcb5bdc81, 0x93c1, 0x11cf, 0x8f, 0x20, 0x00, 0x80, 0x5f, 0x2c, 0xd0, 0x64)

namespace com {

// The part that tells a browser that pages may script the object and initialise it with their data.
class SafeForScripting : public Implements<IObjectSafety> {
public:
    STDMETHODIMP GetInterfaceSafetyOptions(REFIID iid, DWORD* supported, DWORD* enabled) override {
        if (!supported || !enabled) return E_POINTER;
        const bool known = Has(iid);
        *supported = known ? kSupported : 0;
        *enabled = known ? enabled_ : 0;
        return known ? S_OK : E_NOINTERFACE;
    }

    STDMETHODIMP SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD options) override {
        if (!Has(iid)) return E_NOINTERFACE;
        if (mask & ~kSupported) return E_FAIL;
        enabled_ = (enabled_ & ~mask) | (options & mask);
        return S_OK;
    }

private:
    static constexpr DWORD kSupported = INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA;

    bool Has(REFIID iid) noexcept {
        ComPtr<IUnknown> found;
        return SUCCEEDED(QueryInterface(iid, &found));
    }

    DWORD enabled_ = 0;
};

}  // namespace com
