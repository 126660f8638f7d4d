#include "com/variant.h"

#include <algorithm>
#include <utility>

#include "com/bstr.h"
#include "com/out.h"

namespace com {
namespace {

HRESULT ChangeType(const VARIANT& value, VARTYPE type, Variant& result) noexcept {
    const VARIANT& source = Dereference(value);
    if ((source.vt & VT_BYREF) && !source.byref) return E_INVALIDARG;
    return VariantChangeType(result.Put(), const_cast<VARIANT*>(&source), 0, type);
}

}  // namespace

Variant::Variant(long value) noexcept : Variant() {
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(double value) noexcept : Variant() {
    vt = VT_R8;
    dblVal = value;
}

Variant::Variant(std::wstring_view text) : Variant() {
    bstrVal = Bstr(text).Detach();
    vt = VT_BSTR;
}

Variant::Variant(IDispatch* object) noexcept : Variant() {
    vt = VT_DISPATCH;
    pdispVal = ComPtr<IDispatch>(object).Detach();
}

Variant::Variant(SafeArray array, VARTYPE elementType) noexcept : Variant() {
    vt = VT_ARRAY | elementType;
    parray = array.Detach();
}

Variant Variant::Bool(bool value) noexcept {
    Variant result;
    result.vt = VT_BOOL;
    result.boolVal = ToVariantBool(value);
    return result;
}

Variant Variant::ByteArray(std::span<const BYTE> bytes) {
    SafeArray array(VT_UI1, bytes.size());
    std::ranges::copy(bytes, LockedArray<BYTE>(array.Get()).Elements().begin());
    return {std::move(array), VT_UI1};
}

Variant Variant::ValueOf(const VARIANT& value) {
    Variant result;
    ThrowIfFailed(VariantCopyInd(&result, const_cast<VARIANT*>(&Dereference(value))));
    return result;
}

Variant::Variant(const Variant& other) : Variant() {
    ThrowIfFailed(VariantCopy(this, const_cast<Variant*>(&other)));
}

Variant& Variant::operator=(Variant other) noexcept {
    std::swap<VARIANT>(*this, other);
    return *this;
}

VARIANT* Variant::Put() noexcept {
    *this = Variant();
    return this;
}

VARIANT Variant::Detach() noexcept {
    return std::exchange<VARIANT>(*this, VARIANT{});
}

const VARIANT& Dereference(const VARIANT& value) noexcept {
    constexpr int kMaxDepth = 16;  // a variable may refer to itself
    const VARIANT* current = &value;
    for (int depth = 0; depth < kMaxDepth && current->vt == (VT_BYREF | VT_VARIANT) && current->pvarVal;
         ++depth) {
        current = current->pvarVal;
    }
    return *current;
}

HRESULT Convert(const VARIANT& value, long& result) noexcept {
    Variant converted;
    RETURN_IF_FAILED(ChangeType(value, VT_I4, converted));
    result = converted.lVal;
    return S_OK;
}

HRESULT Convert(const VARIANT& value, double& result) noexcept {
    Variant converted;
    RETURN_IF_FAILED(ChangeType(value, VT_R8, converted));
    result = converted.dblVal;
    return S_OK;
}

HRESULT Convert(const VARIANT& value, std::wstring& result) {
    Variant converted;
    RETURN_IF_FAILED(ChangeType(value, VT_BSTR, converted));
    result = View(converted.bstrVal);
    return S_OK;
}

}  // namespace com
