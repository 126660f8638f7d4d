// One query on a catalogue database. Inside the library, the helpers of query_helper.h are shorter to use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "com/variant.h"
#include "database/column_width.h"
#include "database/database_base.h"

struct _ADORecordset;
struct ADOField;

namespace vantrel {

// A read query (a stored one, or SQL) collects parameters, runs once, and is then read forwards. A write
// query is a cursor on one table, and has its records at once. Columns count from 0.
//
// A call that does not fit the query's state gives E_UNEXPECTED; other failures are ADO's own.
class CQueryBase {
public:
    CQueryBase() noexcept;
    CQueryBase(const CQueryBase&) = delete;
    CQueryBase& operator=(const CQueryBase&) = delete;
    ~CQueryBase();

    // Each of these closes the query first. A stored query's name may be in brackets; a table and a condition
    // are SQL, and an empty condition selects all records.
    HRESULT OpenStoredQuery(const CDatabaseBase& database, std::wstring_view name);
    HRESULT CreateSQLQuery(const CDatabaseBase& database, std::wstring_view sql);
    HRESULT CreateWriteQuery(std::wstring_view table, const CDatabaseBase& database,
                             std::wstring_view condition);

    // A record that is being edited is dropped.
    void Close() noexcept;

    bool IsWritable() const noexcept { return writable_; }

    // Parameters are bound by position, as ToParameter makes them.
    HRESULT AddParameter(const VARIANT& value);
    HRESULT Execute();

    // A query without a result is at both ends, at position 0 of 0 records. -1 is ADO's "cannot tell".
    HRESULT GetEOF(VARIANT_BOOL& atEnd) const noexcept;
    HRESULT GetBOF(VARIANT_BOOL& atBeginning) const noexcept;
    HRESULT GetPosition(long& position) const noexcept;
    HRESULT GetRecordCount(long& count) const noexcept;

    HRESULT MoveFirst() noexcept;
    HRESULT MoveLast() noexcept;
    HRESULT MoveNext() noexcept;
    HRESULT MovePrevious() noexcept;

    // Moves to the first record that meets one comparison, such as "Flux > 100", or else to the end.
    HRESULT Find(std::wstring_view criteria);

    // A NULL leaves `value` as it was, so that the caller can preset a default.
    HRESULT GetField(long column, VARIANT& value) const noexcept;
    HRESULT GetFieldName(long column, std::wstring& name) const;

    // These two take a column's position or its name. The type is one of ADO's DataTypeEnum. HasField gives
    // S_OK or S_FALSE, and fails when it cannot tell.
    HRESULT GetFieldType(const VARIANT& column, long& type) const noexcept;
    HRESULT HasField(const VARIANT& column) const noexcept;
    // What the column keeps of a text, by position or name.
    HRESULT GetColumnWidth(const VARIANT& column, ColumnWidth& width) const noexcept;

    // For write queries. A text that is too long for its column is cut to one character less than would fit.
    HRESULT AddNew() noexcept;
    HRESULT PutField(long column, const VARIANT& value);
    HRESULT Update() noexcept;
    HRESULT Delete() noexcept;

private:
    HRESULT FindField(const VARIANT& column, ComPtr<ADOField>& field) const noexcept;
    static HRESULT WidthOf(ADOField& field, ColumnWidth& width) noexcept;

    std::vector<com::Variant> parameters_;
    bool isSqlText_ = false;
    bool writable_ = false;
    ComPtr<_ADOCommand> command_;  // until a read query has run
    ComPtr<_ADORecordset> recordset_;
};

}  // namespace vantrel
