#include "controls/item_text.h"

#include "com/bstr.h"
#include "com/variant_array.h"

namespace vantrel {

std::wstring TrimToWString(std::wstring text) {
    constexpr std::wstring_view kBlanks = L" \t\r\n";
    text.erase(text.find_last_not_of(kBlanks) + 1);
    text.erase(0, text.find_first_not_of(kBlanks));
    return text;
}

HRESULT RecordSource::Open(IDispatch* query, const VARIANT& columns) {
    query_ = com::TryAs<IQuery>(query);
    return query_ ? com::VariantArrayToLongs(columns, columns_) : E_INVALIDARG;
}

bool RecordSource::HasRecord() const noexcept {
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    return SUCCEEDED(query_->get_EOF(&atEnd)) && !atEnd;
}

std::wstring RecordSource::BuildItemText(wchar_t separator) const {
    std::wstring text;
    for (const long column : columns_) {
        com::Variant value;
        if (FAILED(query_->get_Field(column, &value))) return {};
        if (value.vt != VT_BSTR && FAILED(VariantChangeType(&value, &value, 0, VT_BSTR))) return {};
        const std::wstring_view field = com::View(value.bstrVal);
        if (!text.empty() && !field.empty()) text += separator;
        text += field;
    }
    return TrimToWString(std::move(text));
}

long RecordSource::Number(long column) const noexcept {
    com::Variant value;
    long number = 0;
    if (SUCCEEDED(query_->get_Field(column, value.Put()))) com::Convert(value, number);
    return number;
}

}  // namespace vantrel
