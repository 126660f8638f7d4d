#include "frame/lamp_selection_data.h"

#include <utility>

#include "com/variant_array.h"

namespace vantrel {
namespace {

constexpr size_t kFieldCount = 8;

com::Variant ArrayOf(std::vector<com::Variant> values) {
    com::SafeArray array(VT_VARIANT, values.size());
    {
        const com::LockedArray<VARIANT> locked(array.Get());
        for (size_t i = 0; i < values.size(); ++i) locked.Elements()[i] = values[i].Detach();
    }
    return {std::move(array), VT_VARIANT};
}

com::Variant FieldsOf(const LampSelectionData& record) {
    return ArrayOf({record.marker, record.lampType, record.designationType, record.manufacturer,
                    record.socketType, record.controlGearType, record.power, record.voltage});
}

// Asks the caller's own array, since a copy of a null BSTR is an empty one.
bool IsNullText(const VARIANT& value, size_t index) {
    SAFEARRAY* array = nullptr;
    VARTYPE type = VT_EMPTY;
    com::ThrowIfFailed(com::FindArray(value, array, type));
    if (type == VT_BSTR) return !com::LockedArray<BSTR>(array).Elements()[index];
    if (type != VT_VARIANT) return false;

    const com::LockedArray<VARIANT> locked(array);
    const VARIANT& element = com::Dereference(locked.Elements()[index]);
    return element.vt == VT_BSTR && !element.bstrVal;
}

}  // namespace

HRESULT LampSelectionData::ToVariant(VARIANT* value) const noexcept {
    return com::Guard([&] {
        if (!value) return E_POINTER;
        *value = FieldsOf(*this).Detach();
        return S_OK;
    });
}

HRESULT LampSelectionData::FromVariant(const VARIANT* value) noexcept {
    return com::Guard([&] {
        if (!value) return E_INVALIDARG;
        if (value->vt == VT_EMPTY) return S_FALSE;

        std::vector<com::Variant> elements;
        RETURN_IF_FAILED(com::VariantArrayToVariants(*value, elements));
        if (elements.size() < kFieldCount) return E_INVALIDARG;

        const auto convertText = [&](size_t index, std::wstring& text) {
            return IsNullText(*value, index) ? S_OK : com::Convert(elements[index], text);
        };
        LampSelectionData record = *this;
        RETURN_IF_FAILED(com::Convert(elements[0], record.marker));
        RETURN_IF_FAILED(convertText(1, record.lampType));
        RETURN_IF_FAILED(com::Convert(elements[2], record.designationType));
        RETURN_IF_FAILED(convertText(3, record.manufacturer));
        RETURN_IF_FAILED(convertText(4, record.socketType));
        RETURN_IF_FAILED(convertText(5, record.controlGearType));
        RETURN_IF_FAILED(com::Convert(elements[6], record.power));
        RETURN_IF_FAILED(com::Convert(elements[7], record.voltage));
        *this = std::move(record);
        return S_OK;
    });
}

com::Variant LampSelectionsToVariant(std::span<const LampSelectionData> records) {
    std::vector<com::Variant> arrays;
    for (const LampSelectionData& record : records) arrays.push_back(FieldsOf(record));
    return ArrayOf(std::move(arrays));
}

HRESULT LampSelectionsFromVariant(const VARIANT& value, std::vector<LampSelectionData>& records) {
    std::vector<com::Variant> arrays;
    RETURN_IF_FAILED(com::VariantArrayToVariants(value, arrays));
    std::vector<LampSelectionData> converted;
    for (const com::Variant& array : arrays) RETURN_IF_FAILED(converted.emplace_back().FromVariant(&array));
    records = std::move(converted);
    return S_OK;
}

}  // namespace vantrel
