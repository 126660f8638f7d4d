/*
 * Opens a catalogue, runs Jet SQL on it and keeps its stored queries. A statement is cut into
 * tokens; CREATE or DROP of a PROCEDURE or VIEW changes the rows of MSysQueries, and other
 * statements are translated to SQLite's SQL, checked against their arguments and run. The
 * translation can look up stored queries and describe columns through the same connection.
 * Transactions are nested savepoints with a counter, and a script runs inside one of them. Once
 * the database is closed, whatever reaches for the engine throws.
 */
#include "standins/ado/jet/database.h"

#include <shlwapi.h>
#include <transact.h>

#include <algorithm>

#include <fmt/xchar.h>

#include "standins/ado/jet/failure.h"

namespace jet {
namespace {

constexpr int kDeepestTransaction = 5;

// Enough to tell a wrong password from the right one. It protects nothing: the file is not encrypted.
long HashOf(std::wstring_view password) {
    std::string bytes = com::ToNarrow(password, CP_UTF8);
    // long has 32 bits on Windows, as user_version has, so the stored hash reads back equal.
    // Another hash or encoding here would lock out the files that exist.
    long hash = 0;
    HashData(reinterpret_cast<BYTE*>(bytes.data()), bytes.size(), reinterpret_cast<BYTE*>(&hash),
             sizeof hash);
    return hash;
}

bool HasReadOnlyAttribute(const std::filesystem::path& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    // For a missing file every bit is set, which would pass for read-only without the first test.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// Jet compares no more than the first 255 characters of a Memo when it merges or groups rows, and gives no
// more back; an OLE Object it does not merge at all. Grouped rows come grouped so (see the translator);
// merged ones are merged here once more.
void CutMemos(Result& result, bool merge) {
    bool cut = false;
    for (size_t column = 0; column < result.columns.size(); ++column) {
        const Type& type = result.columns[column].type;
        if (type.adoType == adLongVarBinary) throw Failure(kSyntaxError, L"an OLE Object cannot be merged");
        if (type.adoType != adLongVarWChar) continue;
        for (Row& row : result.rows) {
            auto* text = std::get_if<std::wstring>(&row[column]);
            if (!text || text->size() <= kMergedMemoSize) continue;
            text->resize(kMergedMemoSize);
            cut = true;
        }
    }
    // Rows that differed only past the cut are equal now and must become one, the first of them
    // keeping its place. If nothing was cut, the query has merged them already.
    if (!cut || !merge) return;
    std::vector<Row> merged;
    for (Row& row : result.rows) {
        if (std::ranges::find(merged, row) == merged.end()) merged.push_back(std::move(row));
    }
    result.rows = std::move(merged);
}

}  // namespace

void Database::Create(const std::filesystem::path& file, std::wstring_view password) {
    // Opening with kCreate would also take a file that is there, so this has to be tested first.
    if (PathFileExistsW(file.c_str())) throw Failure(E_FAIL, file.wstring() + L" exists already");
    Sqlite sqlite(file, Sqlite::Access::kCreate);
    sqlite.Run(L"CREATE TABLE MSysQueries (Name TEXT(64) COLLATE NOCASE PRIMARY KEY, Sql LONGTEXT)");
    sqlite.Run(fmt::format(L"PRAGMA user_version = {}", HashOf(password)));
}

// readOnly_ is declared before sqlite_, and so has its value when the access is chosen.
Database::Database(const std::filesystem::path& file, std::wstring_view password)
    : readOnly_(HasReadOnlyAttribute(file)),
      sqlite_(std::in_place, file, readOnly_ ? Sqlite::Access::kRead : Sqlite::Access::kWrite) {
    if (sqlite_->Run(L"SELECT 1 FROM sqlite_schema WHERE name = 'MSysQueries' LIMIT 1").rows.empty()) {
        throw Failure(E_FAIL, file.wstring() + L" is not a catalogue");
    }
    if (sqlite_->Run(L"PRAGMA user_version").rows.at(0).at(0) != Value(HashOf(password))) {
        throw Failure(ado::kWrongPassword, L"wrong password");
    }
}

Sqlite& Database::Engine() {
    if (!sqlite_) throw Failure(ado::kObjectClosed, L"the connection is closed");
    return *sqlite_;
}

Result Database::Execute(std::wstring_view sql, std::span<const Value> arguments) {
    return Execute(Tokenize(sql), arguments);
}

Result Database::Execute(std::span<const Token> statement, std::span<const Value> arguments) {
    TokenReader reader(statement);
    if (reader.Peek(1).Is(L"PROCEDURE") || reader.Peek(1).Is(L"VIEW")) {
        if (reader.Accept(L"CREATE")) {
            CreateStoredQuery(reader);
        } else {
            reader.Expect(L"DROP");
            DropStoredQuery(reader);
        }
        return {};
    }

    const Translation translation = Translate(statement);
    if (arguments.size() < translation.parameters.size()) {
        throw Failure(DB_E_PARAMNOTOPTIONAL, L"a parameter has no value");
    }
    if (arguments.size() > translation.parameters.size()) {
        throw Failure(DB_E_BADORDINAL, L"a value has no parameter");
    }
    Row values;
    for (const Parameter& parameter : translation.parameters) {
        const Value& argument = arguments[values.size()];
        values.push_back(parameter.type ? Converted(argument, *parameter.type) : argument);
    }
    Result result = Engine().Run(translation.sql, values);
    if (translation.mergesRows || translation.groupsRows) CutMemos(result, translation.mergesRows);
    return result;
}

void Database::ExecuteScript(std::wstring_view script) {
    // Done before Begin, so that a script that cannot be tokenized needs no rollback.
    const std::vector<Token> tokens = Tokenize(script, Comments::kSkipped);
    Begin();
    try {
        for (std::span rest(tokens); !rest.empty();) {
            const auto end = std::ranges::find_if(rest, [](const Token& token) { return token.Is(L";"); });
            Execute(std::span(rest.begin(), end), {});
            // The last statement may lack its semicolon; there is then nothing to step over.
            rest = std::span(end == rest.end() ? end : end + 1, rest.end());
        }
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
}

Translation Database::Translate(std::span<const Token> statement) {
    return jet::Translate(
        statement, [this](const std::wstring& name) { return StoredQuery(name); },
        [this](const std::wstring& sql) { return Engine().Describe(sql); });
}

// CREATE VIEW name AS query, or CREATE PROCEDURE name (parameters) AS query. As on Jet, it is what the
// query is that makes it a view or a procedure, and not the word that it was created with.
void Database::CreateStoredQuery(TokenReader& reader) {
    reader.Take();
    const std::wstring& name = reader.TakeName();
    std::wstring sql;
    if (reader.Accept(L"(")) {
        const auto list = reader.Rest();
        ReadParameters(reader);
        // The parameters are the tokens that ReadParameters consumed: if 12 were left before it
        // and 10 after, they are the first 2. They are stored as a PARAMETERS clause in front of
        // the query.
        sql = L"PARAMETERS " + Spell(list.first(list.size() - reader.Rest().size())) + L";";
        reader.Expect(L")");
    }
    reader.Expect(L"AS");
    sql += Spell(reader.Rest());

    Translate(Tokenize(sql));  // refuses what could never run
    // The name is the primary key and ignores case, so a second query of that name fails with
    // DB_E_INTEGRITYVIOLATION.
    Engine().Run(L"INSERT INTO MSysQueries VALUES (?, ?)", Row{name, sql});
}

void Database::DropStoredQuery(TokenReader& reader) {
    reader.Take();
    const std::wstring& name = reader.TakeName();
    reader.Accept(L";");
    reader.ExpectEnd();
    // Deleting nothing is no error to SQLite, so the count of changes tells whether the query was
    // there.
    if (Engine().Run(L"DELETE FROM MSysQueries WHERE Name = ?", Row{name}).changes == 0) {
        throw Failure(ado::kNoSuchTable, L"no such query: " + name);
    }
}

std::optional<std::wstring> Database::StoredQuery(const std::wstring& name) {
    const Result result = Engine().Run(L"SELECT Sql FROM MSysQueries WHERE Name = ?", Row{name});
    if (result.rows.empty()) return std::nullopt;
    return std::get<std::wstring>(result.rows[0][0]);
}

std::optional<Database::QueryKind> Database::KindOfStoredQuery(const std::wstring& name) {
    const auto sql = StoredQuery(name);
    if (!sql) return std::nullopt;
    // The kind is not stored but worked out from the SQL each time: a SELECT without parameters is
    // a view, and one with a parameter is a procedure.
    const Translation translation = Translate(Tokenize(*sql));
    return translation.isSelect && translation.parameters.empty() ? QueryKind::kView : QueryKind::kProcedure;
}

int Database::Begin() {
    if (transactions_ == kDeepestTransaction) throw Failure(XACT_E_XTIONEXISTS, L"too many transactions");
    // One name is enough for all depths: SQLite releases, or rolls back to, the latest savepoint
    // of that name. The outermost one starts the transaction, and its release commits it. The
    // counter moves only once the statement has succeeded.
    Engine().Run(L"SAVEPOINT nested");
    return ++transactions_;
}

void Database::Commit() {
    if (!InTransaction()) throw Failure(XACT_E_NOTRANSACTION, L"no transaction to commit");
    Engine().Run(L"RELEASE nested");
    --transactions_;
}

void Database::Rollback() {
    if (!InTransaction()) throw Failure(XACT_E_NOTRANSACTION, L"no transaction to roll back");
    Engine().Run(L"ROLLBACK TO nested");
    Commit();  // of nothing, which ends the savepoint
}

}  // namespace jet
