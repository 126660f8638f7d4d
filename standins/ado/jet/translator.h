// Turns a statement of Jet's SQL into one of SQLite's. It rewrites word by word and leaves the grammar to
// SQLite, but lets through only the words and functions of Jet, and refuses what SQLite alone would take.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "standins/ado/jet/sqlite.h"
#include "standins/ado/jet/tokens.h"
#include "standins/ado/jet/types.h"

namespace jet {

struct Parameter {
    std::wstring name;         // empty for a question mark
    std::optional<Type> type;  // where it is declared
};

struct Translation {
    std::wstring sql;
    std::vector<Parameter> parameters;  // in the order of binding; the first is ?1 in `sql`
    bool isSelect = false;
    bool mergesRows = false;  // a SELECT DISTINCT or a UNION without ALL
    bool groupsRows = false;  // a SELECT with GROUP BY
    std::wstring table;       // the table of a plain SELECT * FROM table, whose rows can be changed
};

// Where Jet merges or groups rows, it compares the first 255 characters of a Memo, and gives no more.
inline constexpr size_t kMergedMemoSize = 255;

// Gives the SQL of the stored query of a name, if there is one.
using StoredQueries = std::function<std::optional<std::wstring>(const std::wstring& name)>;

// Gives the columns of a query in SQLite's SQL, without running it.
using Describe = std::function<std::vector<DeclaredColumn>(const std::wstring& sql)>;

// A stored query in FROM is put in as a subquery, and its parameters become those of the statement.
//
// As on Jet, a comparison of a text with a number is refused where each side is a column, a literal or a
// declared parameter; `describe` tells the types of the columns of what stands in FROM.
Translation Translate(std::span<const Token> statement, const StoredQueries& storedQueries,
                      const Describe& describe);

// Reads "name type, name type, ...".
std::vector<Parameter> ReadParameters(TokenReader& reader);

}  // namespace jet
