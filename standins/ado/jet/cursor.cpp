/*
 * Holds the rows of a query in memory and moves a position over them, while edits gather apart, by
 * column, until a move, AddNew or Update writes them to the database. A cursor that can change its
 * table keeps the rowid as the last value of each row, and changes find their row by it. Such a
 * cursor starts with a few rows and runs its query again for the others once they are needed. What
 * an insert or update gives back is what is held from then on, so the rows show what the database
 * stored.
 */
#include "standins/ado/jet/cursor.h"

#include <algorithm>
#include <iterator>
#include <set>

#include <fmt/xchar.h>

#include "standins/ado/jet/failure.h"

namespace jet {
namespace {

constexpr long kFirstRows = 8;

struct Criterion {
    std::wstring column;
    std::wstring comparison;
    std::wstring value;
};

// ADO reads the criterion of Find itself. It takes one comparison, texts in single quotes only, and '*'
// as well as '%' in a pattern, where a wildcard may stand at the end, or at both ends, and nowhere else.
Criterion ParseCriterion(std::wstring_view text) try {
    const std::vector<Token> tokens = Tokenize(text);
    TokenReader reader(tokens);
    Criterion criterion{reader.TakeName(), reader.Take().value, reader.Accept(L"-") ? L"-" : L""};
    const Token& value = reader.Take();
    reader.ExpectEnd();

    const auto comparisons = {L"=", L"<>", L"<", L"<=", L">", L">=", L"LIKE"};
    if (std::ranges::none_of(comparisons, [&](const wchar_t* known) { return tokens[1].Is(known); })) {
        reader.Refuse();
    }
    if (value.kind != Token::kNumber && !value.spelling.ends_with(L'\'')) reader.Refuse();
    criterion.value += value.value;
    if (tokens[1].Is(L"LIKE")) {
        std::ranges::replace(criterion.value, L'*', L'%');
        std::wstring_view inner = criterion.value;
        if (inner.ends_with(L'%')) {
            inner.remove_suffix(1);
            // A leading wildcard is dropped only if there is a closing one: '*ab*' leaves ab and
            // passes, '*ab' keeps its % and is refused.
            if (inner.starts_with(L'%')) inner.remove_prefix(1);
        }
        if (inner.find(L'%') != inner.npos) reader.Refuse();
    }
    return criterion;
} catch (const Failure&) {
    throw Failure(adErrInvalidArgument, L"invalid criterion");
}

}  // namespace

Cursor::Cursor(std::shared_ptr<Database> database, Result result)
    : database_(std::move(database)),
      open_(!result.columns.empty()),  // an action query gives a closed recordset
      columns_(std::move(result.columns)) {
    std::ranges::move(result.rows, std::back_inserter(rows_));
}

Cursor::Cursor(std::shared_ptr<Database> database, std::wstring_view sql, bool forWriting)
    : database_(std::move(database)), scrolls_(true) {
    const Translation query = database_->Translate(Tokenize(sql));
    Result result;
    if (forWriting && !query.table.empty() && query.parameters.empty() && !database_->IsReadOnly()) {
        table_ = query.table;
        // For example, SELECT * FROM [t] becomes SELECT *, rowid FROM [t]. The column is then
        // taken off the list that callers see, but its value stays at the back of each row.
        const std::wstring withRowIds = L"SELECT *, rowid" + query.sql.substr(query.sql.find(L'*') + 1);
        result = database_->Engine().Run(withRowIds, {}, kFirstRows);
        result.columns.pop_back();
        if (result.rows.size() == kFirstRows) pendingSql_ = withRowIds;
    } else {
        result = database_->Execute(sql);
    }
    open_ = !result.columns.empty();
    columns_ = std::move(result.columns);
    std::ranges::move(result.rows, std::back_inserter(rows_));
}

// Puts the remaining rows behind the first batch. Say the table had 20 rows and one was added:
// rows_ holds 9, and the added row is the current one at 8. The query gives 21 rows, 12 of them
// not held yet. These go in at 8, and the added row and the position both move to 20.
void Cursor::FetchTheRest() {
    if (pendingSql_.empty()) return;
    std::vector<Row> rest = database_->Engine().Run(pendingSql_).rows;
    // Cleared only after the query has succeeded, so a failure leaves the rest still to be
    // fetched.
    pendingSql_.clear();

    std::set<Value> held;
    for (const Row& row : rows_) held.insert(row.back());
    std::erase_if(rest, [&](const Row& row) { return held.contains(row.back()); });
    rows_.insert(rows_.begin() + kFirstRows, std::move_iterator(rest.begin()),
                 std::move_iterator(rest.end()));
    if (position_ >= kFirstRows) position_ += rest.size();
}

void Cursor::Close() {
    if (adding_ || !edits_.empty()) throw Failure(adErrIllegalOperation, L"a row is being edited");
    open_ = false;
    rows_.clear();
}

size_t Cursor::ColumnNamed(std::wstring_view name) const {
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (com::EqualsIgnoreCase(columns_[i].name, name)) return i;
    }
    throw Failure(ado::kItemNotFound, L"no such field");
}

bool Cursor::IsBof() const {
    // A new or a deleted row is a place of its own, neither BOF nor EOF. Otherwise, with no rows
    // at all, both are true.
    return !adding_ && !onDeleted_ && (position_ < 0 || rows_.empty());
}

bool Cursor::IsEof() const {
    return !adding_ && !onDeleted_ && (position_ >= Size() || rows_.empty());
}

long Cursor::Count() {
    if (!scrolls_) return -1;
    FetchTheRest();
    return Size();
}

long Cursor::Position() {
    if (!scrolls_ || rows_.empty() || adding_ || onDeleted_) return adPosUnknown;
    if (IsBof()) return adPosBOF;
    if (IsEof()) return adPosEOF;
    // This can move an added row back behind the fetched ones, so it has to run before the
    // position is read.
    FetchTheRest();
    return position_ + 1;
}

void Cursor::MoveTo(long position) {
    position_ = position;
    onDeleted_ = false;
}

void Cursor::RequireRows() const {
    if (IsBof() && IsEof()) throw Failure(ado::kNoCurrentRecord, L"there are no rows");
}

void Cursor::MoveFirst() {
    RequireRows();
    // Edits belong to the row at position_, so they are stored before it changes. If that fails,
    // the cursor stays where it is.
    StoreEdits();
    MoveTo(0);
}

void Cursor::MoveLast() {
    RequireRows();
    if (!scrolls_) throw Failure(DB_E_CANTFETCHBACKWARDS, L"the cursor is forward-only");
    StoreEdits();
    // Reached after the sole row was deleted, since a deleted current row passes RequireRows.
    if (Count() == 0) throw Failure(ado::kNoCurrentRecord, L"there are no rows");
    MoveTo(Size() - 1);
}

void Cursor::MoveNext() {
    if (IsEof()) throw Failure(ado::kNoCurrentRecord, L"already at EOF");
    StoreEdits();
    // From the eighth row, position 7, the next step would look like EOF while more rows wait.
    if (position_ >= kFirstRows - 1) FetchTheRest();
    // Deletion has already pulled the next row into this position, so stepping on would skip one.
    MoveTo(onDeleted_ ? position_ : position_ + 1);
}

void Cursor::MovePrevious() {
    RequireRows();
    if (!scrolls_) throw Failure(adErrIllegalOperation, L"the cursor is forward-only");
    if (IsBof()) throw Failure(ado::kNoCurrentRecord, L"already at BOF");
    StoreEdits();
    FetchTheRest();
    MoveTo(position_ - 1);
}

void Cursor::Find(std::wstring_view criterion) {
    RequireRows();
    const auto [name, comparison, text] = ParseCriterion(criterion);
    const size_t column = ColumnNamed(name);
    const Type& type = columns_[column].type;
    const bool asText = type.vt == VT_BSTR || com::EqualsIgnoreCase(comparison, L"LIKE");
    const Value wanted = asText ? text : Converted(text, type);
    // The comparison can go into the SQL as text because ParseCriterion lets only seven operators
    // through; the values are bound.
    const std::wstring test = fmt::format(L"SELECT 1 WHERE ? {} ? COLLATE NOCASE", comparison);

    if (position_ < 0 || onDeleted_) MoveNext();
    while (!IsEof() && database_->Engine().Run(test, Row{Get(column), wanted}).rows.empty()) MoveNext();
}

void Cursor::RequireRow() const {
    if (IsBof() || IsEof()) throw Failure(ado::kNoCurrentRecord, L"at BOF or EOF");
    if (onDeleted_ && !adding_) throw Failure(DB_E_DELETEDROW, L"the row is deleted");
}

void Cursor::RequireWritable() const {
    if (table_.empty()) throw Failure(adErrFeatureNotAvailable, L"the cursor is read-only");
}

const Value& Cursor::Get(size_t column) const {
    static const Value kNull;
    RequireRow();
    if (const auto edit = edits_.find(column); edit != edits_.end()) return edit->second;
    return adding_ ? kNull : rows_[position_][column];
}

void Cursor::Put(size_t column, const Value& value) {
    RequireWritable();
    RequireRow();
    // The conversion runs before the entry is made, so a value that fails to convert leaves no new
    // edit behind.
    edits_[column] = Converted(value, columns_[column].type);
}

void Cursor::AddNew() {
    RequireWritable();
    StoreEdits();
    adding_ = true;
}

void Cursor::Update() {
    RequireWritable();
    RequireRow();
    StoreEdits();
}

// Writes only the edited columns. Edits to a and b give UPDATE [t] SET ([a], [b]) = (?, ?) WHERE
// rowid = ?, with the rowid bound last.
void Cursor::StoreEdits() {
    if (!adding_ && edits_.empty()) return;
    std::vector<std::wstring> names;
    Row values;
    for (const auto& [column, value] : edits_) {
        names.push_back(L"[" + columns_[column].name + L"]");
        values.push_back(value);
    }
    const std::wstring columns = fmt::format(L"({})", fmt::join(names, L", "));
    const std::wstring marks = fmt::format(L"({})", fmt::join(std::wstring(values.size(), L'?'), L", "));

    if (adding_) {
        const std::wstring what = values.empty() ? L"DEFAULT VALUES" : columns + L" VALUES " + marks;
        rows_.push_back(Change(fmt::format(L"INSERT INTO [{}] {}", table_, what), values));
        MoveTo(Size() - 1);
    } else {
        values.push_back(rows_[position_].back());
        rows_[position_] =
            Change(fmt::format(L"UPDATE [{}] SET {} = {} WHERE rowid = ?", table_, columns, marks), values);
    }
    CancelUpdate();
}

void Cursor::CancelUpdate() {
    adding_ = false;
    edits_.clear();
}

void Cursor::Delete() {
    RequireWritable();
    RequireRow();
    if (!adding_) {
        // FetchTheRest counts on the first batch being whole and can shift position_, so it must
        // come before the row is taken out.
        FetchTheRest();
        Change(fmt::format(L"DELETE FROM [{}] WHERE rowid = ?", table_), {rows_[position_].back()});
        rows_.erase(rows_.begin() + position_);
        onDeleted_ = true;
    }
    CancelUpdate();
}

// Runs a statement that touches one row, and gives that row as the database has it.
Row Cursor::Change(const std::wstring& sql, const Row& values) {
    Result result = database_->Engine().Run(sql + L" RETURNING *, rowid", values);
    if (result.rows.empty()) throw Failure(DB_E_DELETEDROW, L"the row is gone");
    return std::move(result.rows.front());
}

}  // namespace jet
