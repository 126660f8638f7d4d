#include "database/write_query_helper.h"

#include <climits>
#include <vector>

#include <fmt/xchar.h>

#include "idl/ado.h"

namespace vantrel {
namespace {

// When this throws, closing the query drops the half-written row.
void StoreRow(CQueryBase& query, std::optional<long> id, const Columns& columns) {
    com::ThrowIfFailed(query.AddNew());
    Row row(query);
    if (id) row.Set(*id);
    columns.WriteTo(row);
    com::ThrowIfFailed(query.Update());
}

}  // namespace

bool Row::HasField(std::wstring_view name) const {
    const HRESULT result = query_.HasField(com::Variant(name));
    com::ThrowIfFailed(result);
    return result == S_OK;
}

ColumnWidth Row::GetColumnWidth(std::wstring_view name) const {
    ColumnWidth width;
    com::ThrowIfFailed(query_.GetColumnWidth(com::Variant(name), width));
    return width;
}

bool Row::KeepsWhole(std::wstring_view text) const {
    ColumnWidth width;
    const HRESULT result = query_.GetColumnWidth(com::Variant(fieldIndex_), width);
    if (!mayEnd_ || result != ado::kItemNotFound) com::ThrowIfFailed(result);
    return width.KeepsWhole(text);
}

void Row::SetNext(const com::Variant& value) {
    const HRESULT result = query_.PutField(fieldIndex_++, value);
    if (!mayEnd_ || result != ado::kItemNotFound) com::ThrowIfFailed(result);
}

Columns::Columns(std::initializer_list<com::Variant> values)
    : fill_([values = std::vector(values)](Row& row) {
          for (const com::Variant& value : values) row.Set(value);
      }) {}

CWriteQueryHelperBase::CWriteQueryHelperBase(const CDatabaseBase& database, std::wstring_view table)
    : CQueryHelperBase(database), table_(fmt::format(L"[{}]", table)) {}

void CWriteQueryHelperBase::Open(const Where& condition) {
    Rewind();
    com::ThrowIfFailed(query_.CreateWriteQuery(table_, database_, condition.Sql()));
}

void CWriteQueryHelperBase::Delete() {
    com::ThrowIfFailed(query_.Delete());
}

bool CWriteQueryHelperBase::Contains(const Where& condition) {
    Open(condition);
    return !IsEOF();
}

std::optional<long> CWriteQueryHelperBase::FindId(const Where& condition) {
    if (!Contains(condition)) return std::nullopt;
    return ReadId();
}

void CWriteQueryHelperBase::DeleteRows(const Where& condition) {
    Open(condition);
    while (NextRow()) Delete();
}

// That is enough to add a row, and costs the same however many the table has.
void CWriteQueryHelperBase::OpenWithoutRows(CQueryBase& query) const {
    com::ThrowIfFailed(query.CreateWriteQuery(table_, database_, kNoRows));
}

bool CWriteQueryHelperBase::HasField(std::wstring_view name) const {
    CQueryBase query;
    OpenWithoutRows(query);
    return Row(query).HasField(name);
}

std::wstring CWriteQueryHelperBase::GetFieldName(long column) const {
    CQueryBase query;
    OpenWithoutRows(query);
    std::wstring name;
    com::ThrowIfFailed(query.GetFieldName(column, name));
    return name;
}

ColumnWidth CWriteQueryHelperBase::GetColumnWidth(const com::Variant& column) const {
    CQueryBase query;
    OpenWithoutRows(query);
    ColumnWidth width;
    com::ThrowIfFailed(query.GetColumnWidth(column, width));
    return width;
}

long CWriteQueryHelperBase::NewId() const {
    CQueryBase query;
    OpenWithoutRows(query);
    return NewId(query);
}

long CWriteQueryHelperBase::NewId(const CQueryBase& openTable) const {
    std::wstring idColumn;
    com::ThrowIfFailed(openTable.GetFieldName(0, idColumn));
    CReadQueryHelperBase maximum(database_);
    maximum.CreateSQLQuery(fmt::format(L"SELECT MAX([{}]) FROM {}", idColumn, table_));
    maximum.Execute();

    long greatest = 0;  // also for the NULL of an empty table
    com::ThrowIfFailed(com::Convert(maximum.ReadValue(), greatest));
    if (greatest == LONG_MAX) throw com::Error(DISP_E_OVERFLOW);
    return greatest + 1;
}

void CWriteQueryHelperBase::Add(const Columns& columns) const {
    CQueryBase query;
    OpenWithoutRows(query);
    StoreRow(query, std::nullopt, columns);
}

void CWriteQueryHelperBase::AddIfMissing(const Where& condition, const Columns& columns) {
    if (!Contains(condition)) Add(columns);
}

long CWriteQueryHelperBase::AddNewRow(const Columns& columns) const {
    CQueryBase query;
    OpenWithoutRows(query);
    const long id = NewId(query);
    StoreRow(query, id, columns);
    return id;
}

long CWriteQueryHelperBase::FindOrAdd(const Where& condition, const Columns& columns) {
    const std::optional<long> id = FindId(condition);
    return id ? *id : AddNewRow(columns);
}

}  // namespace vantrel
