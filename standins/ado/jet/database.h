// A catalogue file: an SQLite database that is spoken to in Jet's SQL. Whatever fails throws a Failure.
//
// Its stored queries are rows of the table MSysQueries, and its header holds a hash of its password.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "standins/ado/jet/sqlite.h"
#include "standins/ado/jet/translator.h"

namespace jet {

class Database {
public:
    enum class QueryKind { kView, kProcedure };

    // Makes a file without tables. It must not exist yet.
    static void Create(const std::filesystem::path& file, std::wstring_view password);

    // A file with the read-only attribute opens, and refuses every change.
    Database(const std::filesystem::path& file, std::wstring_view password);

    // Cursors may outlive the connection, so closing is apart from destruction.
    void Close() { sqlite_.reset(); }
    bool IsOpen() const { return sqlite_.has_value(); }
    bool IsReadOnly() const { return readOnly_; }
    Sqlite& Engine();

    // Arguments are bound by position, one for each parameter.
    Result Execute(std::wstring_view sql, std::span<const Value> arguments = {});
    // Runs statements that end in semicolons and may have comments between them: all of them, or none.
    void ExecuteScript(std::wstring_view script);
    Translation Translate(std::span<const Token> statement);

    std::optional<std::wstring> StoredQuery(const std::wstring& name);
    std::optional<QueryKind> KindOfStoredQuery(const std::wstring& name);

    // Gives the depth of the new transaction, from 1.
    int Begin();
    void Commit();
    void Rollback();
    bool InTransaction() const { return transactions_ > 0; }

private:
    Result Execute(std::span<const Token> statement, std::span<const Value> arguments);
    void CreateStoredQuery(TokenReader& reader);
    void DropStoredQuery(TokenReader& reader);

    const bool readOnly_;
    std::optional<Sqlite> sqlite_;
    int transactions_ = 0;
};

}  // namespace jet
