#include "com/safe_array.h"

#include <new>

#include "com/variant.h"

namespace com {

SafeArray::SafeArray(VARTYPE elementType, size_t count)
    : Unique(SafeArrayCreateVector(elementType, 0, count)) {
    if (!*this) throw std::bad_alloc();
}

HRESULT FindArray(const VARIANT& value, SAFEARRAY*& array, VARTYPE& elementType) noexcept {
    const VARIANT& holder = Dereference(value);
    if (!(holder.vt & VT_ARRAY)) return DISP_E_BADVARTYPE;

    if (holder.vt & VT_BYREF) {
        array = holder.pparray ? *holder.pparray : nullptr;
    } else {
        array = holder.parray;
    }
    if (!array) return E_INVALIDARG;
    if (FAILED(SafeArrayGetVartype(array, &elementType))) elementType = holder.vt & VT_TYPEMASK;
    return S_OK;
}

HRESULT CountElements(SAFEARRAY* array, size_t& count) noexcept {
    LONG lower = 0;
    LONG upper = 0;
    RETURN_IF_FAILED(SafeArrayGetLBound(array, 1, &lower));
    RETURN_IF_FAILED(SafeArrayGetUBound(array, 1, &upper));
    count = static_cast<ULONG>(upper) - static_cast<ULONG>(lower) + 1;

    // An array that is empty in any other dimension stores nothing.
    for (const SAFEARRAYBOUND& bound : std::span(+array->rgsabound, array->cDims)) {
        if (bound.cElements == 0) count = 0;
    }
    return count == 0 || array->pvData ? S_OK : E_INVALIDARG;
}

}  // namespace com
