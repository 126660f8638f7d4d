// VARIANTs: owning them and reading their values.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

#include "com/safe_array.h"

namespace com {

// A VARIANT that owns its contents, and can be passed wherever one is asked for. What allocates, throws.
class Variant : public VARIANT {
public:
    Variant() noexcept : VARIANT{} {}
    Variant(long value) noexcept;                                       // VT_I4
    Variant(int value) noexcept : Variant(static_cast<long>(value)) {}  // VT_I4
    Variant(double value) noexcept;                                     // VT_R8
    Variant(std::wstring_view text);                                    // VT_BSTR, never null
    Variant(const std::wstring& text) : Variant(std::wstring_view(text)) {}
    Variant(const wchar_t* text) : Variant(std::wstring_view(text ? text : L"")) {}
    Variant(IDispatch* object) noexcept;  // VT_DISPATCH
    Variant(bool) = delete;               // every pointer converts to it: use Bool()
    Variant(SafeArray array, VARTYPE elementType) noexcept;

    static Variant Bool(bool value) noexcept;
    static Variant ByteArray(std::span<const BYTE> bytes);  // VT_ARRAY | VT_UI1

    // A copy of the value itself, also where `value` only refers to a caller's variable.
    static Variant ValueOf(const VARIANT& value);

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    Variant& operator=(Variant other) noexcept;
    ~Variant() { VariantClear(this); }

    // For an out parameter; gives up what was held.
    VARIANT* Put() noexcept;

    // Passes the contents on: `*pVal = value.Detach()` fills an out VARIANT whatever it held.
    VARIANT Detach() noexcept;
};

// Follows VT_BYREF | VT_VARIANT, which is how a script passes a variable.
const VARIANT& Dereference(const VARIANT& value) noexcept;

// Convert by the rules of VariantChangeType, whose failure they return; `result` then stays as it was.
HRESULT Convert(const VARIANT& value, long& result) noexcept;
HRESULT Convert(const VARIANT& value, double& result) noexcept;
HRESULT Convert(const VARIANT& value, std::wstring& result);

}  // namespace com
