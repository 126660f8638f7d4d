// One connection to SQLite, set up to compare texts, order rows and fail as Jet does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "standins/ado/jet/types.h"

struct sqlite3;

namespace jet {

struct Column {
    std::wstring name;
    Type type;
};

struct DeclaredColumn {
    std::wstring name;
    std::optional<Type> type;  // none for a column that is computed
};

struct Result {
    std::vector<Column> columns;  // none for a statement that gives no rows
    std::vector<Row> rows;
    long changes = 0;  // the number of rows that it added, changed or deleted
};

class Sqlite {
public:
    enum class Access { kRead, kWrite, kCreate };

    Sqlite(const std::filesystem::path& file, Access access);

    // Runs one statement of SQLite's own SQL. It holds no lock afterwards, so a cursor that is left open
    // keeps nobody from writing.
    Result Run(std::wstring_view sql, std::span<const Value> arguments = {}, size_t mostRows = SIZE_MAX);

    // The columns of a query, which is prepared and not run.
    std::vector<DeclaredColumn> Describe(std::wstring_view sql);

    // The instructions that SQLite has run for this module: a measure of cost that no clock disturbs.
    static std::uint64_t Steps();

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    void Check(int code) const;

    std::unique_ptr<sqlite3, Closer> handle_;
};

}  // namespace jet
