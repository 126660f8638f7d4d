#include "controls/item_text.h"

#include "com/variant_array.h"

namespace vantrel {

std::wstring TrimToWString(std::wstring_view text) {
    constexpr std::wstring_view kBlanks = L" \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return std::wstring(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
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
    std::wstring field;
    com::Variant value;
    for (const long column : columns_) {
        if (FAILED(query_->get_Field(column, value.Put())) || FAILED(com::Convert(value, field))) return {};
        // Both separators are blanks, so the last one is trimmed away.
        if (!field.empty()) text.append(field).push_back(separator);
    }
    return TrimToWString(text);
}

long RecordSource::Number(long column) const noexcept {
    com::Variant value;
    long number = 0;
    if (SUCCEEDED(query_->get_Field(column, value.Put()))) com::Convert(value, number);
    return number;
}

}  // namespace vantrel
