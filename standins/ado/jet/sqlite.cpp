#include "standins/ado/jet/sqlite.h"

#include <atomic>
#include <stdexcept>

#include <sqlite3.h>

#include "standins/ado/jet/failure.h"
#include "standins/ado/jet/texts.h"

namespace jet {
namespace {

constexpr int kLockTimeoutMilliseconds = 5000;

std::atomic<std::uint64_t> steps;

struct Finalizer {
    void operator()(sqlite3_stmt* statement) const {
        steps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 0);
        sqlite3_finalize(statement);
    }
};

std::wstring FromUtf8(std::string_view text) {
    return com::ToWide(text, CP_UTF8);
}

std::wstring TextOf(const void* utf8, int size) {
    return FromUtf8({static_cast<const char*>(utf8), static_cast<size_t>(size)});
}

std::wstring TextOf(sqlite3_value* value) {
    // The text has to be asked for first: that may convert the value to UTF-8, and the size is
    // wanted for the converted form.
    const unsigned char* text = sqlite3_value_text(value);
    return TextOf(text, sqlite3_value_bytes(value));
}

// SQLite's own NOCASE and LIKE know the case of English letters only.
int Collate(void*, int leftSize, const void* left, int rightSize, const void* right) {
    return CompareTexts(TextOf(left, leftSize), TextOf(right, rightSize));
}

void Like(sqlite3_context* context, int, sqlite3_value** values) {
    // SQLite turns x LIKE y into like(y, x), so the pattern is values[0]. Returning without a
    // result gives NULL.
    if (sqlite3_value_type(values[0]) == SQLITE_NULL || sqlite3_value_type(values[1]) == SQLITE_NULL) return;
    try {
        sqlite3_result_int(context, IsLike(TextOf(values[1]), TextOf(values[0])));
    } catch (const std::invalid_argument&) {
        // The exception must not pass through SQLite's C code. Run gets SQLITE_ERROR with this
        // message instead, which ResultOf maps to kSyntaxError.
        sqlite3_result_error(context, "invalid pattern", -1);
    }
}

HRESULT ResultOf(int code, std::string_view message) {
    if (code == SQLITE_CONSTRAINT) return DB_E_INTEGRITYVIOLATION;
    if (code != SQLITE_ERROR) return E_FAIL;
    if (message.starts_with("no such table")) return ado::kNoSuchTable;
    // Jet takes a name that it does not know for a parameter.
    if (message.starts_with("no such column")) return DB_E_PARAMNOTOPTIONAL;
    return kSyntaxError;
}

struct Binder {
    int operator()(Null) const { return sqlite3_bind_null(statement, number); }
    int operator()(long value) const { return sqlite3_bind_int(statement, number, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, number, value); }
    // As UTF-8, because SQLite takes the byte-order mark off a text that is given as UTF-16.
    int operator()(const std::wstring& value) const {
        const std::string text = com::ToNarrow(value, CP_UTF8);
        // SQLite has to copy this text, which ends with the function. The bytes below belong to
        // the caller's arguments, which outlive the statement.
        return sqlite3_bind_text(statement, number, text.c_str(), text.size(), SQLITE_TRANSIENT);
    }
    int operator()(const Bytes& value) const {
        // An empty vector may give a null pointer, which sqlite3_bind_blob would take for NULL and
        // not for an empty blob.
        if (value.empty()) return sqlite3_bind_zeroblob(statement, number, 0);
        return sqlite3_bind_blob(statement, number, value.data(), value.size(), SQLITE_STATIC);
    }

    sqlite3_stmt* statement;
    int number;
};

Value ValueOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            // long has 32 bits here, so 3000000000 does not fit and falls through to become a
            // double.
            if (std::in_range<long>(sqlite3_value_int64(value))) return long{sqlite3_value_int(value)};
            [[fallthrough]];
        case SQLITE_FLOAT: return sqlite3_value_double(value);
        case SQLITE_TEXT: return TextOf(value);
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_value_blob(value));
            return Bytes(bytes, bytes + sqlite3_value_bytes(value));
        }
        default: return Null();
    }
}

std::optional<Type> DeclaredType(sqlite3_stmt* statement, int column) {
    const char* declared = sqlite3_column_decltype(statement, column);
    // An expression such as a + 1 has no declared type.
    if (!declared) return std::nullopt;
    const std::vector<Token> tokens = Tokenize(FromUtf8(declared));
    TokenReader reader(tokens);
    return ReadType(reader);
}

Type TypeOfColumn(sqlite3_stmt* statement, int column, const std::vector<Row>& rows) {
    if (const auto declared = DeclaredType(statement, column)) return *declared;
    // A computed column: whole numbers count as doubles as soon as one row has a fraction.
    Value sample;
    for (const Row& row : rows) {
        if (row[column].index() > sample.index()) sample = row[column];
    }
    return TypeOf(sample);
}

}  // namespace

void Sqlite::Closer::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

Sqlite::Sqlite(const std::filesystem::path& file, Access access) {
    // Without a name SQLite would make a temporary database.
    if (file.empty()) throw Failure(E_FAIL, L"no file is named");
    int flags = access == Access::kRead ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (access == Access::kCreate) flags |= SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(com::ToNarrow(file.native(), CP_UTF8).c_str(), &handle, flags, nullptr);
    // Owned before the check, because SQLite can hand out a handle even when opening fails, and
    // Check reads the message from it.
    handle_.reset(handle);
    Check(code);

    Check(sqlite3_busy_timeout(handle, kLockTimeoutMilliseconds));
    // Replaces the built-in NOCASE, also for keys in the file such as the names in MSysQueries.
    // Indexes are sorted by it, so a change to the order that CompareTexts gives would no longer
    // match those in existing files.
    Check(sqlite3_create_collation(handle, "NOCASE", SQLITE_UTF8, nullptr, Collate));
    Check(sqlite3_create_function(handle, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Like,
                                  nullptr, nullptr));
    // Jet promises no order without ORDER BY. Code that counts on one is found out by turning it round.
    Run(L"PRAGMA reverse_unordered_selects = ON");
    // These files need not survive a power cut.
    Run(L"PRAGMA synchronous = OFF");
    // Rolling back needs a journal, so there is one, but in memory.
    Run(L"PRAGMA journal_mode = MEMORY");
}

Result Sqlite::Run(std::wstring_view sql, std::span<const Value> arguments, size_t mostRows) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle_.get(), com::ToNarrow(sql, CP_UTF8).c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, Finalizer> owner(statement);
    // Parameters without an argument stay unbound, which SQLite reads as NULL.
    for (int i = 0; i < sqlite3_bind_parameter_count(statement) && i < std::ssize(arguments); ++i) {
        Check(std::visit(Binder{statement, i + 1}, arguments[i]));
    }

    Result result;
    // The count is taken as a difference, because SQLite's own count of the last change would
    // still show an earlier statement's after a SELECT.
    const int changesBefore = sqlite3_total_changes(handle_.get());
    while (result.rows.size() < mostRows) {
        const int code = sqlite3_step(statement);
        if (code == SQLITE_DONE) break;
        if (code != SQLITE_ROW) Check(code);
        Row& row = result.rows.emplace_back(sqlite3_column_count(statement));
        for (size_t i = 0; i < row.size(); ++i) row[i] = ValueOf(sqlite3_column_value(statement, i));
    }
    result.changes = sqlite3_total_changes(handle_.get()) - changesBefore;
    // This comes after the rows, since the type of a computed column is worked out from the values
    // that were read.
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        result.columns.push_back(
            {FromUtf8(sqlite3_column_name(statement, i)), TypeOfColumn(statement, i, result.rows)});
    }
    return result;
}

std::vector<DeclaredColumn> Sqlite::Describe(std::wstring_view sql) {
    sqlite3_stmt* statement = nullptr;
    // The statement is prepared but not stepped, so it changes nothing.
    Check(sqlite3_prepare_v2(handle_.get(), com::ToNarrow(sql, CP_UTF8).c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, Finalizer> owner(statement);
    std::vector<DeclaredColumn> columns;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        columns.push_back({FromUtf8(sqlite3_column_name(statement, i)), DeclaredType(statement, i)});
    }
    return columns;
}

std::uint64_t Sqlite::Steps() {
    return steps;
}

void Sqlite::Check(int code) const {
    if (code == SQLITE_OK) return;
    const char* message = sqlite3_errmsg(handle_.get());
    throw Failure(ResultOf(code, message), FromUtf8(message));
}

}  // namespace jet
