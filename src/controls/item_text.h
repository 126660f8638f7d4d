// The texts that the data-bound controls make of a query's records.
#pragma once

#include <string>
#include <vector>

#include "com/ptr.h"
#include "idl/vantrel.h"

namespace vantrel {

// The text without the spaces, tabs and line breaks at its ends.
std::wstring TrimToWString(std::wstring text);

// A query, and the columns of it that a control is to show.
class RecordSource {
public:
    // From the arguments of InitFromQuery. An object that is no query gives E_INVALIDARG.
    HRESULT Open(IDispatch* query, const VARIANT& columns);

    // A query that cannot tell has none.
    bool HasRecord() const noexcept;
    bool MoveNext() const noexcept { return SUCCEEDED(query_->MoveNext()); }

    // The columns of the current record that are not empty, joined and trimmed. Empty when one of them cannot
    // be read as a text.
    std::wstring BuildItemText(wchar_t separator) const;

    // 0 when the column cannot be read as a number.
    long Number(long column) const noexcept;

private:
    ComPtr<IQuery> query_;
    std::vector<long> columns_;
};

}  // namespace vantrel
