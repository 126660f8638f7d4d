#include "com/variant_array.h"

#include <utility>

#include "com/scope_exit.h"

namespace com {
namespace {

// Calls `visit` with a VARIANT for each element: the element itself, or one that refers to it.
template <class Visit>
HRESULT ForEachElement(const VARIANT& value, Visit visit) {
    SAFEARRAY* array = nullptr;
    VARTYPE type = VT_EMPTY;
    size_t count = 0;
    RETURN_IF_FAILED(FindArray(value, array, type));
    RETURN_IF_FAILED(CountElements(array, count));
    if (type == VT_RECORD) return DISP_E_TYPEMISMATCH;

    RETURN_IF_FAILED(SafeArrayLock(array));
    const ScopeExit unlock([array] { SafeArrayUnlock(array); });
    for (size_t i = 0; i < count; ++i) {
        VARIANT reference{};
        reference.vt = VT_BYREF | type;
        reference.byref = static_cast<BYTE*>(array->pvData) + i * array->cbElements;
        RETURN_IF_FAILED(visit(type == VT_VARIANT ? *reference.pvarVal : reference));
    }
    return S_OK;
}

}  // namespace

HRESULT VariantArrayToVariants(const VARIANT& value, std::vector<Variant>& elements) {
    std::vector<Variant> copies;
    RETURN_IF_FAILED(ForEachElement(
        value, [&](VARIANT& element) { return VariantCopyInd(copies.emplace_back().Put(), &element); }));
    elements = std::move(copies);
    return S_OK;
}

HRESULT VariantArrayToLongs(const VARIANT& value, std::vector<long>& numbers) {
    std::vector<long> converted;
    RETURN_IF_FAILED(ForEachElement(value, [&](VARIANT& element) {
        RETURN_IF_FAILED(Convert(element, converted.emplace_back()));
        RETURN_IF_FAILED(VariantClear(&element));
        element = Variant(converted.back()).Detach();
        return S_OK;
    }));
    numbers = std::move(converted);
    return S_OK;
}

HRESULT VariantArrayToBytes(const VARIANT& value, Bytes& bytes) {
    SAFEARRAY* array = nullptr;
    VARTYPE type = VT_EMPTY;
    RETURN_IF_FAILED(FindArray(value, array, type));
    if (type != VT_UI1) return DISP_E_TYPEMISMATCH;

    return Guard([&] {
        const LockedArray<BYTE> locked(array);
        bytes.assign(locked.Elements().begin(), locked.Elements().end());
        return S_OK;
    });
}

}  // namespace com
