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
const Words kSqliteOnly = {L"CASE",    L"CAST",      L"COALESCE", L"COLLATE", L"CROSS",     L"ESCAPE",
                           L"EXCEPT",  L"GLOB",      L"IF",       L"IFNULL",  L"INTERSECT", L"LIMIT",
                           L"NATURAL", L"RETURNING", L"ROWID",    L"USING",   L"WITH"};

constexpr int kDeepestNesting = 50;  // of stored queries, as on Jet

bool IsAny(const Token& token, Words words) {
    return std::ranges::any_of(words, [&](std::wstring_view word) { return token.Is(word); });
}

// Translates one statement or stored query, appending to a translation that it may share with others.
class Translator {
public:
    Translator(std::span<const Token> tokens, const StoredQueries& storedQueries, Translation& out, int depth)
        : reader_(tokens), storedQueries_(storedQueries), out_(out), depth_(depth) {}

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

        Scope();
        reader_.Accept(L";");
        reader_.ExpectEnd();
    }

private:
    // The names that one FROM clause has brought in.
    using Sources = std::vector<std::wstring>;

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
        std::optional<int> top;
        while (!AtEndOfScope()) {
            if (reader_.Accept(L"TOP")) {
                top = reader_.TakeCount();
            } else if (reader_.Accept(L"FROM")) {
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
    }

    void From(Sources& sources) {
        Source(sources);
        while (!AtEndOfScope() && !IsAny(reader_.Peek(), kAfterFrom)) {
            if (reader_.Peek().Is(L"JOIN") && !IsAny(reader_.Peek(-1), kJoins)) reader_.Refuse();
            const bool sourceFollows = IsAny(reader_.Peek(), {L",", L"JOIN"});
            Term();
            if (sourceFollows) Source(sources);
        }
    }

    bool AtSourceName() const {
        const Token& next = reader_.Peek();
        return next.IsName() && !IsAny(next, kAfterFrom) && !IsAny(next, kJoins) &&
               !IsAny(next, kSqliteOnly) && !IsAny(next, {L"JOIN", L"ON"});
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

        if (const auto stored = storedQueries_(name)) {
            Subquery(*stored);
        } else {
            Put(L"[" + name + L"]");
        }
        Put(L"AS [" + alias + L"]");
    }

    void Subquery(const std::wstring& sql) {
        if (depth_ == kDeepestNesting) throw Failure(kSyntaxError, L"a stored query refers to itself");
        const std::vector<Token> tokens = Tokenize(sql);
        Put(L"(");
        Translator(tokens, storedQueries_, out_, depth_ + 1).Statement();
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
        if (IsAny(reader_.Peek(), kSqliteOnly)) reader_.Refuse();

        const Token& token = reader_.Take();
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
        } else {
            Put(Rewritten(token));
        }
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
        return token.value;
    }

    static bool Contains(const std::vector<std::wstring>& names, std::wstring_view name) {
        return std::ranges::any_of(
            names, [&](const std::wstring& other) { return com::EqualsIgnoreCase(other, name); });
    }

    TokenReader reader_;
    const StoredQueries& storedQueries_;
    Translation& out_;
    const int depth_;
    std::vector<std::wstring> declared_;
    bool definesTable_ = false;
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

Translation Translate(std::span<const Token> statement, const StoredQueries& storedQueries) {
    Translation translation;
    Translator(statement, storedQueries, translation, 0).Statement();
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
