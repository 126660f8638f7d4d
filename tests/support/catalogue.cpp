/*
 * Creates a catalogue database for a test and lets the test fill, query, change and inspect it.
 * Scripts, inserts and queries each open the file for the one call and close it again, so the code
 * under test can use it in between. Dump reads the tables through SQLite directly, and Connect
 * goes through ADO.
 */
#include "support/catalogue.h"

#include <algorithm>

#include <fmt/xchar.h>

#include "com/text.h"
#include "standins/ado/jet/database.h"
#include "standins/catalogue/scripts.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

// Turns one value into text by its type: the bytes 01 AB become 0x01ab, and what has no overload
// of its own takes the default format.
struct Printer {
    std::wstring operator()(jet::Null) const { return L"NULL"; }
    std::wstring operator()(const jet::Bytes& bytes) const {
        return fmt::format(L"0x{:02x}", fmt::join(bytes, L""));
    }
    std::wstring operator()(const auto& value) const { return fmt::format(L"{}", value); }
};

std::vector<std::wstring> Printed(const std::vector<jet::Row>& rows) {
    std::vector<std::wstring> lines;
    for (const jet::Row& row : rows) {
        std::vector<std::wstring> cells;
        for (const jet::Value& value : row) cells.push_back(std::visit(Printer(), value));
        lines.push_back(fmt::format(L"{}", fmt::join(cells, L"|")));
    }
    return lines;
}

}  // namespace

// The path is built from the folder, so folder_ has to be declared before path_: members are
// initialized in the order of their declaration.
Catalogue::Catalogue(Kind kind)
    : folder_(std::in_place), path_(*folder_ / L"Catalogue.mdb"), password_(deployment::kCataloguePassword) {
    catalogue::Create(kind, path_, password_);
}

Catalogue::Catalogue(Kind kind, std::wstring path, std::wstring_view password)
    : path_(std::move(path)), password_(password) {
    catalogue::Create(kind, path_, password_);
}

void Catalogue::Execute(std::wstring_view script) const {
    jet::Database(path_, password_).ExecuteScript(script);
}

void Catalogue::Insert(std::wstring_view table, const std::vector<jet::Row>& rows) const {
    jet::Database database(path_, password_);
    // `table` may name its columns: "Product (A, B)" has one comma and so takes two values.
    // Otherwise a query tells how many columns the table has.
    const size_t named = table.ends_with(L')')
                             ? std::ranges::count(table, L',') + 1
                             : database.Execute(fmt::format(L"SELECT TOP 1 * FROM {}", table)).columns.size();
    const std::wstring sql =
        fmt::format(L"INSERT INTO {} VALUES ({})", table, fmt::join(std::wstring(named, L'?'), L", "));
    database.Begin();
    // A copy, because a short row is filled up to the number of columns. A row that is too long
    // throws before the commit.
    for (jet::Row row : rows) {
        if (row.size() > named) throw std::invalid_argument("a row has more values than there are columns");
        row.resize(named);
        database.Engine().Run(sql, row);
    }
    database.Commit();
}

std::vector<jet::Row> Catalogue::Values(std::wstring_view sql, const jet::Row& arguments) const {
    return jet::Database(path_, password_).Execute(sql, arguments).rows;
}

std::vector<std::wstring> Catalogue::Rows(std::wstring_view sql, const jet::Row& arguments) const {
    return Printed(Values(sql, arguments));
}

std::map<std::wstring, std::vector<std::wstring>> Catalogue::Dump() const {
    jet::Sqlite sqlite(path_, jet::Sqlite::Access::kRead);
    std::map<std::wstring, std::vector<std::wstring>> tables;
    const auto names =
        sqlite.Run(L"SELECT name FROM sqlite_schema WHERE type = 'table' AND name <> 'MSysQueries'");
    for (const std::wstring& name : Printed(names.rows)) {
        std::vector<std::wstring> rows = Printed(sqlite.Run(L"SELECT * FROM [" + name + L"]").rows);
        // Sorted, so that two dumps can be compared whatever order the rows are stored in.
        std::ranges::sort(rows);
        // Empty tables are left out, so a dump does not tell an empty table from a missing one.
        if (!rows.empty()) tables[name] = std::move(rows);
    }
    return tables;
}

void Catalogue::DropVersionsAbove(std::wstring_view query, int version) const {
    constexpr int kBeyondNewest = 10;
    jet::Database database(path_, password_);
    // The first version has no number in its name: with `version` 0 the bare name goes first, then
    // the names ending in 2 to 9. With 2 it starts at 3.
    for (int newer = version + 1; newer < kBeyondNewest; ++newer) {
        const std::wstring name = newer == 1 ? std::wstring(query) : fmt::format(L"{}{}", query, newer);
        if (database.StoredQuery(name)) database.Execute(L"DROP PROCEDURE " + name);
    }
}

void Catalogue::DropLdcData() const {
    Execute(catalogue::scripts::kWithoutLdcData);
}

void Catalogue::Redeclare(std::wstring_view table, std::wstring_view column, std::wstring_view type) const {
    jet::Database database(path_, password_);
    std::vector<std::wstring> columns;
    // The columns must be read before the table is dropped. Its rows are not carried over, so the
    // new table is empty, even if no column has the given name.
    for (const jet::Column& each : database.Execute(fmt::format(L"SELECT * FROM [{}]", table)).columns) {
        const bool redeclared = com::EqualsIgnoreCase(each.name, column);
        columns.push_back(fmt::format(L"[{}] {}", each.name, redeclared ? type : each.type.Declaration()));
    }
    database.ExecuteScript(
        fmt::format(L"DROP TABLE [{0}]; CREATE TABLE [{0}] ({1});", table, fmt::join(columns, L", ")));
}

void Catalogue::SetReadOnly(bool readOnly) const {
    // FILE_ATTRIBUTE_NORMAL clears all other attributes too, not just the read-only one.
    if (!SetFileAttributesW(path_.c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL)) {
        Require(com::LastError());
    }
}

ComPtr<ado::Connection> Catalogue::Connect() const {
    // The password stands in quotes, so a quote inside it has to be doubled or it would end the
    // value early. User and password arguments of Open stay empty.
    const std::wstring text =
        fmt::format(LR"(Provider=Microsoft.Jet.OLEDB.4.0;Data Source="{}";Jet OLEDB:Database Password="{}";)",
                    path_, com::DoubleQuotes(password_, L'"'));
    const auto connection = Create<ado::Connection>(ado::kConnectionClass);
    Require(connection->Open(B(text), B(L""), B(L""), adOptionUnspecified));
    return connection;
}

}  // namespace vantrel::test
