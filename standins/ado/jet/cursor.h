// The rows of a query with a current one, which moves and is edited by the rules of an ADO recordset.
// Whatever fails throws a Failure.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "standins/ado/jet/database.h"

namespace jet {

class Cursor {
public:
    // Forward-only and read-only, as a command gives it.
    Cursor(std::shared_ptr<Database> database, Result result);
    // Static. Its rows can be changed if they are those of one table and the file is not read-only.
    Cursor(std::shared_ptr<Database> database, std::wstring_view sql, bool forWriting);

    bool IsOpen() const { return open_ && database_->IsOpen(); }
    void Close();

    const std::vector<Column>& Columns() const { return columns_; }
    size_t ColumnNamed(std::wstring_view name) const;

    bool IsBof() const;
    bool IsEof() const;
    long Count();
    long Position();  // from 1, or one of PositionEnum

    // Every move first stores an edited row.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // Moves on to the first row that meets "column operator value", the current one included, or to EOF.
    void Find(std::wstring_view criterion);

    const Value& Get(size_t column) const;
    void Put(size_t column, const Value& value);
    void AddNew();
    // A row that the database refuses stays in editing.
    void Update();
    void CancelUpdate();
    // The deleted row stays the current one, and can no longer be read.
    void Delete();

private:
    void FetchTheRest();
    void MoveTo(long position);
    void StoreEdits();
    Row Change(const std::wstring& sql, const Row& values);
    void RequireRows() const;  // that BOF and EOF are not both true
    void RequireRow() const;
    void RequireWritable() const;
    long Size() const { return rows_.size(); }

    std::shared_ptr<Database> database_;
    bool open_ = true;
    bool scrolls_ = false;
    std::wstring table_;  // empty unless rows can be changed; each row then ends with its rowid
    std::vector<Column> columns_;
    std::deque<Row> rows_;

    // A table is opened with its first rows only, so that adding a row to it costs the same at any size.
    // Until the rest is needed this is the SQL that gives it, and rows that are added follow the first ones.
    std::wstring pendingSql_;

    long position_ = 0;       // -1 at BOF, Size() at EOF
    bool onDeleted_ = false;  // `position_` is then that of the row after it
    bool adding_ = false;
    std::map<size_t, Value> edits_;
};

}  // namespace jet
