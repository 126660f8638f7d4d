// Finding, adding and deleting the rows of one table. Columns are written by position:
//
//     CWriteQueryHelperBase equipment(database, L"StdEquipment");
//     const Where wanted = Where(L"NrLamps", count).And(L"LampDataID", lampId).And(L"TotalLoad", load);
//     const long id = equipment.FindOrAdd(wanted, {count, lampId, load});
//     CWriteQueryHelperBase(database, L"PossibleEquipment").Add({objectId, id});
//
// Failures are thrown as com::Error, and a row is stored whole or not at all.
#pragma once

#include <concepts>
#include <functional>
#include <optional>

#include "database/query_helper.h"
#include "database/where.h"

namespace vantrel {

// A row that is being added. Columns that are not set keep the table's default.
class Row {
public:
    explicit Row(CQueryBase& query) noexcept : query_(query) {}

    // Sets the next columns, each to a whole number, a double, a text or a com::Variant.
    template <class... Values>
    Row& Set(const Values&... values) {
        (SetNext(values), ...);
        return *this;
    }

    Row& Skip() noexcept {
        ++fieldIndex_;
        return *this;
    }

    // For a column that older catalogues lack in the middle of a table.
    bool HasField(std::wstring_view name) const;
    // What a column of the table, by name, keeps of a text.
    ColumnWidth GetColumnWidth(std::wstring_view name) const;
    // Whether the next column keeps the text whole. One that the table lacks past MayEndHere keeps nothing of
    // it, and says yes.
    bool KeepsWhole(std::wstring_view text) const;

    // Tables have grown at their ends. From here on, a value for which the table has no column is dropped.
    Row& MayEndHere() noexcept {
        mayEnd_ = true;
        return *this;
    }

private:
    void SetNext(const com::Variant& value);

    CQueryBase& query_;
    long fieldIndex_ = 0;
    bool mayEnd_ = false;
};

// What goes into a new row: values in braces, or a function that sets them and runs only if the row is added.
class Columns {
public:
    Columns(std::initializer_list<com::Variant> values);
    template <std::invocable<Row&> Fill>
    Columns(Fill fill) : fill_(std::move(fill)) {}

    void WriteTo(Row& row) const { fill_(row); }

private:
    std::function<void(Row&)> fill_;
};

// A row's id is its first column, whatever that is called.
class CWriteQueryHelperBase : public CQueryHelperBase {
public:
    CWriteQueryHelperBase(const CDatabaseBase& database, std::wstring_view table);

    // Selects rows for NextRow and the reads. They come in no particular order.
    void Open(const Where& condition);
    // Deletes the current row; NextRow goes on with the one after it.
    void Delete();

    // These tell of the table's columns, by name or position, and leave a walk where it is.
    bool HasField(std::wstring_view name) const;
    std::wstring GetFieldName(long column) const;
    ColumnWidth GetColumnWidth(const com::Variant& column) const;

    // Each of these selects rows of its own, and so ends a walk over those of Open.
    bool Contains(const Where& condition);
    std::optional<long> FindId(const Where& condition);
    void DeleteRows(const Where& condition);

    // The greatest id plus 1, or 1 for an empty table. Nothing reserves it until a row has it.
    long NewId() const;

    // `columns` begin with the first column.
    void Add(const Columns& columns) const;
    void AddIfMissing(const Where& condition, const Columns& columns);

    // These give the row a new id and return it; `columns` begin with the second column. A row that is found
    // stays as it is.
    long AddNewRow(const Columns& columns) const;
    long FindOrAdd(const Where& condition, const Columns& columns);

private:
    void OpenWithoutRows(CQueryBase& query) const;
    long NewId(const CQueryBase& openTable) const;

    std::wstring table_;  // in brackets
};

}  // namespace vantrel
