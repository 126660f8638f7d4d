#include "standins/ado/jet/translator.h"

#include <algorithm>

#include <fmt/xchar.h>

#include "standins/ado/jet/failure.h"

namespace jet {
namespace {

using Words = std::initializer_list<std::wstring_view>;

const Words kStatements = {L"SELECT", L"INSERT", L"UPDATE", L"DELETE", L"CREATE", L"ALTER", L"DROP"};
const Words kAfterFrom = {L"WHERE", L"GROUP", L"HAVING", L"ORDER", L"UNION"};
const Words kJoins = {L"INNER", L"LEFT", L"RIGHT", L"OUTER"};
const Words kConstraints = {L"CONSTRAINT", L"PRIMARY", L"UNIQUE", L"FOREIGN"};

// The words of Jet's SQL that go to SQLite as they are. TOP, TRUE, FALSE and PARAMETERS are translated. Every
// other word is a name, which goes in brackets, so that SQLite never takes it for a word of its own SQL.
const Words kKeywords = {L"ADD",   L"ALL",     L"ALTER",      L"AND",    L"AS",     L"ASC",    L"BETWEEN",
                         L"BY",    L"COLUMN",  L"CONSTRAINT", L"CREATE", L"DELETE", L"DESC",   L"DISTINCT",
                         L"DROP",  L"EXISTS",  L"FOREIGN",    L"FROM",   L"GROUP",  L"HAVING", L"IN",
                         L"INDEX", L"INNER",   L"INSERT",     L"INTO",   L"IS",     L"JOIN",   L"KEY",
                         L"LEFT",  L"LIKE",    L"NOT",        L"NULL",   L"ON",     L"OR",     L"ORDER",
                         L"OUTER", L"PRIMARY", L"REFERENCES", L"RIGHT",  L"SELECT", L"SET",    L"TABLE",
                         L"UNION", L"UNIQUE",  L"UPDATE",     L"VALUES", L"WHERE"};

// The functions of Jet that the catalogues and the library use, which SQLite has under the same names.
const Words kFunctions = {L"AVG", L"COUNT", L"MAX", L"MIN", L"SUM"};

// Names that SQLite takes for its own, even in brackets.
const Words kSqliteNames = {L"ROWID", L"OID", L"_ROWID_"};

// After these a name may be followed by a parenthesis without being a function.
const Words kBeforeTable = {L"TABLE", L"INTO", L"ON", L"REFERENCES"};

const Words kComparisons = {L"=", L"<>", L"<", L"<=", L">", L">="};

// What may stand on either side of a column, literal or parameter that is compared as a whole.
const Words kBounds = {L"(",      L")",      L",",     L";",     L"AND",   L"OR",    L"NOT",  L"WHERE", L"ON",
                       L"HAVING", L"SELECT", L"GROUP", L"ORDER", L"UNION", L"INNER", L"LEFT", L"RIGHT"};

constexpr int kDeepestNesting = 50;  // of stored queries, as on Jet

bool IsAny(const Token& token, Words words) {
    return std::ranges::any_of(words, [&](std::wstring_view word) { return token.Is(word); });
}

bool IsBound(const Token& token) {
    return token.kind == Token::kEnd || IsAny(token, kBounds);
}

enum class Kind { kUnknown, kText, kNumber };

Kind KindOf(const std::optional<Type>& type) {
    if (!type) return Kind::kUnknown;
    switch (type->vt) {
        case VT_BSTR: return Kind::kText;
        case VT_I4:
        case VT_I2:
        case VT_UI1:
        case VT_R4:
        case VT_R8:
        case VT_CY:
        case VT_BOOL: return Kind::kNumber;
        default: return Kind::kUnknown;
    }
}

// Translates one statement or stored query, appending to a translation that it may share with others.
class Translator {
public:
    Translator(std::span<const Token> tokens, const StoredQueries& storedQueries, const Describe& describe,
               Translation& out, int depth)
        : reader_(tokens), storedQueries_(storedQueries), describe_(describe), out_(out), depth_(depth) {}

    void Statement() {
        if (reader_.Accept(L"PARAMETERS")) {
            Declare(ReadParameters(reader_));
            reader_.Expect(L";");
        }
        if (!IsAny(reader_.Peek(), kStatements)) reader_.Refuse();
        const bool isSelect = reader_.Peek().Is(L"SELECT");
        if (depth_ == 0) {
            out_.isSelect = isSelect;
        } else if (!isSelect) {
            throw Failure(kSyntaxError, L"an action query cannot stand in FROM");
        }
        definesTable_ = reader_.Peek(1).Is(L"TABLE");
        updates_ = reader_.Peek().Is(L"UPDATE");

        Scope();
        reader_.Accept(L";");
        reader_.ExpectEnd();
    }

private:
    // The names that one FROM clause has brought in.
    using Sources = std::vector<std::wstring>;

    // What a FROM clause has brought in, with the SQL that gives its columns once they are asked for.
    struct Brought {
        std::wstring alias;
        std::wstring sql;
        std::optional<std::vector<DeclaredColumn>> columns;
    };

    bool AtEndOfScope() const { return reader_.AtEnd() || IsAny(reader_.Peek(), {L")", L";"}); }

    void Put(std::wstring_view sql) { out_.sql.append(L" ").append(sql); }

    void Declare(std::vector<Parameter> parameters) {
        for (Parameter& parameter : parameters) {
            declared_.push_back(parameter.name);
            if (NumberOf(parameter.name) == 0) out_.parameters.push_back(std::move(parameter));
        }
    }

    size_t NumberOf(std::wstring_view name) const {
        for (size_t i = 0; i < out_.parameters.size(); ++i) {
            if (com::EqualsIgnoreCase(out_.parameters[i].name, name)) return i + 1;
        }
        return 0;
    }

    // Everything up to the closing parenthesis or the end.
    void Scope() {
        scopes_.emplace_back();
        std::optional<int> top;
        while (!AtEndOfScope()) {
            if (reader_.Accept(L"TOP")) {
                top = reader_.TakeCount();
            } else if (reader_.Accept(L"FROM")) {
                // Jet's UPDATE joins its tables before SET.
                if (updates_ && depth_ == 0 && parentheses_ == 0) reader_.Refuse();
                Put(L"FROM");
                Sources sources;
                From(sources);
            } else if (AtColumnDefinition()) {
                ColumnDefinition();
            } else {
                Term();
            }
        }
        if (top) Put(fmt::format(L"LIMIT {}", *top));
        scopes_.pop_back();
    }

    // Jet joins two sources at a time: a third needs parentheses around the first two.
    void From(Sources& sources) {
        Source(sources);
        int joins = 0;
        while (!AtEndOfScope() && !IsAny(reader_.Peek(), kAfterFrom)) {
            if (reader_.Peek().Is(L"JOIN") && (!IsAny(reader_.Peek(-1), kJoins) || ++joins > 1))
                reader_.Refuse();
            const bool sourceFollows = IsAny(reader_.Peek(), {L",", L"JOIN"});
            Term();
            if (sourceFollows) Source(sources);
        }
    }

    bool AtSourceName() const {
        const Token& next = reader_.Peek();
        return next.IsName() && !IsAny(next, kKeywords) && !IsAny(next, kSqliteNames);
    }

    // A table, a stored query, a subquery, or a join in parentheses.
    void Source(Sources& sources) {
        if (reader_.Peek().Is(L"(")) {
            if (reader_.Peek(1).Is(L"SELECT")) return Term();
            Put(reader_.Take().value);
            From(sources);
            reader_.Expect(L")");
            return Put(L")");
        }

        if (!AtSourceName()) reader_.Refuse();
        const std::wstring& name = reader_.TakeName();
        const std::wstring& alias = reader_.Accept(L"AS") || AtSourceName() ? reader_.TakeName() : name;
        if (Contains(sources, alias)) throw Failure(kSyntaxError, alias + L" stands twice in FROM");
        sources.push_back(alias);

        const size_t start = out_.sql.size();
        if (const auto stored = storedQueries_(name)) {
            Subquery(*stored);
        } else {
            Put(L"[" + name + L"]");
        }
        scopes_.back().push_back({alias, L"SELECT * FROM" + out_.sql.substr(start), std::nullopt});
        Put(L"AS [" + alias + L"]");
    }

    void Subquery(const std::wstring& sql) {
        if (depth_ == kDeepestNesting) throw Failure(kSyntaxError, L"a stored query refers to itself");
        const std::vector<Token> tokens = Tokenize(sql);
        Put(L"(");
        Translator(tokens, storedQueries_, describe_, out_, depth_ + 1).Statement();
        Put(L")");
    }

    bool AtColumnDefinition() const {
        const bool opensItem = parentheses_ == 1 && IsAny(reader_.Peek(-1), {L"(", L","});
        const bool isAdded = reader_.Peek(-2).Is(L"ADD") && reader_.Peek(-1).Is(L"COLUMN");
        return definesTable_ && (opensItem || isAdded) && !IsAny(reader_.Peek(), kConstraints);
    }

    void ColumnDefinition() {
        const std::wstring& name = reader_.TakeName();
        const Type type = ReadType(reader_);
        Put(fmt::format(L"[{}] {}", name, type.Declaration()));
        if (type.vt == VT_BSTR)
            Put(fmt::format(L"COLLATE NOCASE CHECK (length([{}]) <= {})", name, type.size));
    }

    bool AtParameter() const {
        return reader_.Peek().IsName() && Contains(declared_, reader_.Peek().value) &&
               !IsAny(reader_.Peek(-1), {L".", L"AS"}) && !reader_.Peek(1).Is(L".");
    }

    // One token, or all that a pair of parentheses holds.
    void Term() {
        if (AtParameter()) return Put(fmt::format(L"?{}", NumberOf(reader_.Take().value)));
        if (IsAny(reader_.Peek(), kSqliteNames)) reader_.Refuse();
        if (AtUnknownFunction()) throw Failure(kSyntaxError, L"undefined function " + reader_.Peek().value);

        const Token& token = reader_.Take();
        if (depth_ == 0 && parentheses_ == 0 &&
            ((token.Is(L"DISTINCT") && reader_.Peek(-2).Is(L"SELECT")) || token.Is(L"GROUP"))) {
            out_.mergesRows = true;
        }
        if (token.Is(L"UPDATE")) Update();
        if (token.Is(L"SET")) assigning_ = true;
        if (token.Is(L"WHERE")) assigning_ = false;
        if (IsAny(token, kComparisons) && !assigning_) CheckComparison();

        if (token.Is(L"(")) {
            Put(L"(");
            ++parentheses_;
            Scope();
            --parentheses_;
            reader_.Expect(L")");
            Put(L")");
        } else if (token.Is(L"?")) {
            out_.parameters.emplace_back();
            Put(fmt::format(L"?{}", out_.parameters.size()));
        } else if (token.Is(L"DELETE")) {
            reader_.Accept(L"*");
            Put(L"DELETE");
        } else if (token.Is(L"INSERT")) {
            if (!reader_.Peek().Is(L"INTO")) reader_.Refuse();  // such as INSERT OR REPLACE
            Put(L"INSERT");
        } else if (token.Is(L"VALUES")) {
            Put(L"VALUES");
            if (!reader_.Peek().Is(L"(")) reader_.Refuse();
            Term();
            if (reader_.Peek().Is(L",")) reader_.Refuse();  // Jet adds one row at a time
        } else if (token.Is(L"IS")) {
            // Jet compares nothing with IS but NULL.
            const bool isNot = reader_.Peek().Is(L"NOT");
            if (!reader_.Peek(isNot ? 1 : 0).Is(L"NULL")) reader_.Refuse();
            Put(L"IS");
        } else {
            Put(Rewritten(token));
        }
    }

    // The table that an UPDATE changes is as much a source of columns as one in FROM.
    void Update() {
        const Token& table = reader_.Peek();
        if (!table.IsName() || storedQueries_(table.value)) return;
        scopes_.back().push_back({table.value, L"SELECT * FROM [" + table.value + L"]", std::nullopt});
    }

    // The comparison operator has just been taken.
    void CheckComparison() {
        const Kind left = KindOfOperand(-2, -1);
        if (left == Kind::kUnknown) return;
        const Kind right = KindOfOperand(0, 1);
        if (right != Kind::kUnknown && left != right) {
            throw Failure(DB_E_CANTCONVERTVALUE, L"data type mismatch in criteria expression");
        }
    }

    // The kind of the operand whose token nearest to the operator is at `offset`, read in `direction`.
    // Unknown unless it is one literal, parameter or column, with nothing but a bound beyond it.
    Kind KindOfOperand(int offset, int direction) {
        const Token& token = reader_.Peek(offset);
        if (token.Is(L"-") && direction > 0) {
            const Token& number = reader_.Peek(offset + 1);
            const bool isNumber = number.kind == Token::kNumber || IsAny(number, {L"TRUE", L"FALSE"});
            return isNumber && IsBound(reader_.Peek(offset + 2)) ? Kind::kNumber : Kind::kUnknown;
        }
        if (reader_.Peek(offset + direction).Is(L".")) {
            const Token& other = reader_.Peek(offset + 2 * direction);
            if (!token.IsName() || !other.IsName() || !IsBound(reader_.Peek(offset + 3 * direction))) {
                return Kind::kUnknown;
            }
            const Token& source = direction > 0 ? token : other;
            const Token& column = direction > 0 ? other : token;
            return KindOf(ColumnType(source.value, column.value));
        }
        if (!IsBound(reader_.Peek(offset + direction))) return Kind::kUnknown;
        if (token.kind == Token::kText) return Kind::kText;
        if (token.kind == Token::kNumber)
            return token.value.starts_with(L"0x") ? Kind::kUnknown : Kind::kNumber;
        if (IsAny(token, {L"TRUE", L"FALSE"})) return Kind::kNumber;
        if (!token.IsName() || (token.kind == Token::kWord && IsAny(token, kKeywords))) return Kind::kUnknown;
        if (Contains(declared_, token.value)) return KindOf(out_.parameters[NumberOf(token.value) - 1].type);
        return KindOf(ColumnType(L"", token.value));
    }

    // Of a column of what the FROM clauses around have brought in, the nearest first.
    std::optional<Type> ColumnType(std::wstring_view source, std::wstring_view column) {
        for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
            for (Brought& candidate : *scope) {
                if (!source.empty() && !com::EqualsIgnoreCase(candidate.alias, source)) continue;
                if (!candidate.columns) candidate.columns = describe_(candidate.sql);
                for (const DeclaredColumn& described : *candidate.columns) {
                    if (com::EqualsIgnoreCase(described.name, column)) return described.type;
                }
                if (!source.empty()) return std::nullopt;
            }
        }
        return std::nullopt;
    }

    bool AtUnknownFunction() const {
        const Token& next = reader_.Peek();
        return next.kind == Token::kWord && reader_.Peek(1).Is(L"(") && !IsAny(next, kKeywords) &&
               !IsAny(next, kFunctions) && !IsAny(reader_.Peek(-1), kBeforeTable);
    }

    static std::wstring Rewritten(const Token& token) {
        if (token.kind == Token::kText)
            return L"'" + com::DoubleQuotes(token.value, L'\'') + L"' COLLATE NOCASE";
        if (token.kind == Token::kBracketed) return L"[" + token.value + L"]";
        if (token.kind == Token::kNumber && token.value.starts_with(L"0x")) {
            return L"X'" + token.value.substr(2) + L"'";
        }
        if (token.Is(L"TRUE")) return L"(-1)";
        if (token.Is(L"FALSE")) return L"0";
        if (token.Is(L"&")) return L"||";
        if (token.kind == Token::kWord && !IsAny(token, kKeywords) && !IsAny(token, kFunctions)) {
            return L"[" + token.value + L"]";
        }
        return token.value;
    }

    static bool Contains(const std::vector<std::wstring>& names, std::wstring_view name) {
        return std::ranges::any_of(
            names, [&](const std::wstring& other) { return com::EqualsIgnoreCase(other, name); });
    }

    TokenReader reader_;
    const StoredQueries& storedQueries_;
    const Describe& describe_;
    Translation& out_;
    const int depth_;
    std::vector<std::wstring> declared_;
    bool definesTable_ = false;
    bool updates_ = false;
    bool assigning_ = false;  // between SET and WHERE
    std::vector<std::vector<Brought>> scopes_;
    int parentheses_ = 0;
};

std::wstring PlainTableOf(std::span<const Token> statement, const StoredQueries& storedQueries) {
    TokenReader reader(statement);
    if (!reader.Accept(L"SELECT") || !reader.Accept(L"*") || !reader.Accept(L"FROM")) return {};
    const Token& table = reader.Take();
    const bool standsAlone = reader.AtEnd() || IsAny(reader.Peek(), {L"WHERE", L"ORDER", L";"});
    const bool mergesRows = std::ranges::any_of(statement, [](const Token& token) {
        return IsAny(token, {L"GROUP", L"UNION"});
    });
    return table.IsName() && standsAlone && !mergesRows && !storedQueries(table.value) ? table.value : L"";
}

}  // namespace

Translation Translate(std::span<const Token> statement, const StoredQueries& storedQueries,
                      const Describe& describe) {
    Translation translation;
    Translator(statement, storedQueries, describe, translation, 0).Statement();
    translation.table = PlainTableOf(statement, storedQueries);
    return translation;
}

std::vector<Parameter> ReadParameters(TokenReader& reader) {
    std::vector<Parameter> parameters;
    do {
        const std::wstring& name = reader.TakeName();
        parameters.push_back({name, ReadType(reader)});
    } while (reader.Accept(L","));
    return parameters;
}

}  // namespace jet
