// The column in which newer catalogues keep a light distribution, as the text of its EULUMDAT file.
#pragma once

#include <string>

#include "com/text.h"
#include "com/variant_array.h"
#include "idl/luminaire_model.h"

namespace vantrel {

inline constexpr std::wstring_view kLdcDataColumn = L"LDCData";

// Takes a light-emitting object or a photometric object. Empty when it gives no data.
std::wstring LdcDataOf(auto& object) {
    com::Variant data;
    com::Bytes bytes;
    if (FAILED(object.PhotometricData(PHOTOMETRYFORMAT_EULUMDAT, &data)) ||
        FAILED(com::VariantArrayToBytes(data, bytes))) {
        return {};
    }
    return com::ToWide({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace vantrel
