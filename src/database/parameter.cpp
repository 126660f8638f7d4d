#include "database/parameter.h"

#include <algorithm>

namespace vantrel {
namespace {

com::Variant ToParameterWithEnding(const VARIANT& value, std::wstring_view ending) {
    if (value.vt == VT_I2) return long{value.iVal};
    com::Variant copy = com::Variant::ValueOf(value);
    if (copy.vt != VT_BSTR) return copy;

    const UINT length = SysStringLen(copy.bstrVal);
    if (length == 0) return L"%";
    std::wstring pattern(copy.bstrVal, length);
    std::ranges::replace(pattern, L'*', L'%');
    std::ranges::replace(pattern, L'?', L'_');
    return pattern.append(ending);
}

}  // namespace

com::Variant ToParameter(const VARIANT& value) {
    return ToParameterWithEnding(value, L"");
}

com::Variant ToPrefixParameter(const VARIANT& value) {
    return ToParameterWithEnding(value, L"%");
}

}  // namespace vantrel
