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

// Names that SQLite takes for its row id, even in brackets; so no column here may have them.
const Words kSqliteNames = {L"ROWID", L"OID", L"_ROWID_"};

// After these a name may be followed by a parenthesis without being a function: the table and its list.
const Words kBeforeTable = {L"TABLE", L"INTO", L"REFERENCES"};

// Parentheses after these may hold a list. Anywhere else Jet takes no row of values, such as (1, 2).
const Words kBeforeList = {L"IN", L"VALUES", L"KEY", L"UNIQUE"};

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

bool IsSqliteName(std::wstring_view name) {
    return std::ranges::any_of(
        kSqliteNames, [&](std::wstring_view sqliteName) { return com::EqualsIgnoreCase(name, sqliteName); });
}

bool IsSqliteName(const Token& token) {
    return token.IsName() && IsSqliteName(token.value);
}

// Whether the parentheses that `inside` follows hold a list, such as (1, 2), and not one expression or a
// subquery.
bool HoldsList(std::span<const Token> inside) {
    if (!inside.empty() && inside.front().Is(L"SELECT")) return false;
    int depth = 0;
    for (const Token& token : inside) {
        if (token.Is(L"(")) {
            ++depth;
        } else if (token.Is(L")")) {
            if (depth-- == 0) return false;
        } else if (token.Is(L",") && depth == 0) {
            return true;
        }
    }
    return false;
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
        definesIndex_ =
            reader_.Peek().Is(L"CREATE") && (reader_.Peek(1).Is(L"INDEX") || reader_.Peek(2).Is(L"INDEX"));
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
        bool isSubquery = false;  // whose columns the checks pass over (see FindColumn)
    };

    // A column as a statement names it, or all columns (`*`). The source is empty where it is not named.
    struct Reference {
        bool Matches(const Reference& other) const {
            const bool isColumn =
                column == L"*" || other.column == L"*" || com::EqualsIgnoreCase(column, other.column);
            return isColumn &&
                   (source.empty() || other.source.empty() || com::EqualsIgnoreCase(source, other.source));
        }

        std::wstring source;
        std::wstring column;
    };

    // One item of a select list.
    struct Item {
        // Whether it is no more than a column, or a star.
        bool IsColumn() const { return column && words == (column->source.empty() ? 1 : 3); }

        int words = 0;  // before AS, where a parenthesis and what it holds count as one
        bool named = false;
        std::optional<Reference> column;  // the last that it names
        std::wstring alias;
        size_t start = 0;  // where it begins in the translation
        std::wstring sql;  // translated, up to AS
    };

    // What Jet's rules on one SELECT ask of it, gathered as it is read and checked at its end.
    struct Select {
        enum Clause { kList, kFrom, kWhere, kGroup, kHaving, kOrder };

        size_t scope;  // the depth of the scopes at which it stands
        bool merges;   // its rows are made distinct: DISTINCT, or a UNION without ALL
        // Where it follows a UNION, whose ORDER BY it reads: the names that the UNION's first SELECT gives.
        std::optional<std::vector<std::wstring>> united;
        bool distinct = false;
        Clause clause = kList;
        std::vector<Item> items = std::vector<Item>(1);
        int aggregating = 0;                  // the functions of rows that the word being read stands in
        bool aggregates = false;              // a function of rows stands in it
        std::vector<Reference> loose = {};    // outside functions of rows, in the list, HAVING and ORDER BY
        std::vector<Reference> grouped = {};  // by GROUP BY
        std::vector<Reference> ordered = {};  // by ORDER BY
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
                if (Select* select = OwnSelect()) select->clause = Select::kFrom;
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
        if (OwnSelect()) EndSelect();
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
            const bool isJoin = reader_.Peek().Is(L"JOIN");
            Term();
            if (sourceFollows) Source(sources);
            if (isJoin && !reader_.Peek().Is(L"ON")) reader_.Refuse();
        }
    }

    bool AtSourceName() const {
        const Token& next = reader_.Peek();
        return next.IsName() && !IsAny(next, kKeywords) && !IsAny(next, kSqliteNames);
    }

    // A table, a stored query, a subquery, or a join in parentheses.
    void Source(Sources& sources) {
        if (reader_.Peek().Is(L"(")) {
            if (reader_.Peek(1).Is(L"SELECT")) return SubqueryInFrom();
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

    // Its columns keep their types, as a stored query's do, so that GROUP BY cuts its Memos as a table's.
    void SubqueryInFrom() {
        const size_t start = out_.sql.size();
        Term();
        const Token& name = reader_.Peek(reader_.Peek().Is(L"AS") ? 1 : 0);
        const std::wstring alias = name.IsName() && !IsAny(name, kKeywords) ? name.value : L"";
        scopes_.back().push_back({alias, L"SELECT * FROM" + out_.sql.substr(start), std::nullopt, true});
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

    // Whether the next word is a name that AS gives an item or a source, or one that a qualifier or ORDER BY
    // uses. A UNION's ORDER BY knows the names that its first SELECT gives.
    bool AtGivenName() const {
        if (reader_.Peek(-1).Is(L"AS") || reader_.Peek(1).Is(L".") || ItemOrderedBy()) return true;
        const Select* select = selects_.empty() ? nullptr : &selects_.back();
        return select && select->clause == Select::kOrder && select->united && !reader_.Peek(-1).Is(L".") &&
               Contains(*select->united, reader_.Peek().value);
    }

    // The item of the select list that the next word names, where its SELECT's ORDER BY uses the name. A
    // UNION's ORDER BY has no more than the names.
    const Item* ItemOrderedBy() const {
        if (selects_.empty() || reader_.Peek(-1).Is(L".") || reader_.Peek(1).Is(L".")) return nullptr;
        const Select& select = selects_.back();
        if (select.clause != Select::kOrder || select.united) return nullptr;
        const auto item = std::ranges::find_if(select.items, [&](const Item& item) {
            return com::EqualsIgnoreCase(item.alias, reader_.Peek().value);
        });
        return item == select.items.end() ? nullptr : &*item;
    }

    bool AtParameter() const {
        return reader_.Peek().IsName() && Contains(declared_, reader_.Peek().value) &&
               !IsAny(reader_.Peek(-1), {L".", L"AS"}) && !reader_.Peek(1).Is(L".");
    }

    // One token, or all that a pair of parentheses holds.
    void Term() {
        if (AtParameter()) {
            const Token& parameter = reader_.Take();
            Note(parameter, true);
            return Put(fmt::format(L"?{}", NumberOf(parameter.value)));
        }
        if (IsSqliteName(reader_.Peek())) {
            // Jet knows no such column, and takes the name for a parameter; but AS may give the name.
            if (!AtGivenName()) throw Failure(DB_E_PARAMNOTOPTIONAL, reader_.Peek().value + L" is no column");
            // Within an expression in ORDER BY, SQLite would take it for its row id: what it names stands in.
            if (const Item* item = ItemOrderedBy()) {
                const std::wstring named = L"(" + item->sql + L")";
                Note(reader_.Take(), false);
                return Put(named);
            }
        }
        if (AtUnknownFunction()) throw Failure(kSyntaxError, L"undefined function " + reader_.Peek().value);
        if (const int words = GroupedMemoWords()) return GroupByMemo(words);

        const Token& token = reader_.Take();
        RefuseSqliteForms(token);
        if (depth_ == 0 && parentheses_ == 0) {
            if ((token.Is(L"DISTINCT") && reader_.Peek(-2).Is(L"SELECT")) ||
                (token.Is(L"UNION") && !reader_.Peek().Is(L"ALL"))) {
                out_.mergesRows = true;
            }
            if (token.Is(L"GROUP")) out_.groupsRows = true;
        }
        Note(token, false);
        if (token.Is(L"UPDATE")) Update();
        if (token.Is(L"SET")) assigning_ = true;
        if (token.Is(L"WHERE")) assigning_ = false;
        if (IsAny(token, kComparisons) && !assigning_) CheckComparison();
        if (IsAny(token, kFunctions) && reader_.Peek().Is(L"(")) {
            // Jet's functions of rows take one value, and COUNT takes no DISTINCT.
            if (IsAny(reader_.Peek(1), {L")", L"DISTINCT", L"ALL"}) || HoldsList(reader_.Rest().subspan(1))) {
                reader_.Refuse();
            }
            argumentsFollow_ = true;
        }

        if (token.Is(L"(")) {
            const Token& before = reader_.Peek(-2);
            if (HoldsList(reader_.Rest()) && !IsAny(before, kBeforeList) && !IsAny(before, kFunctions) &&
                !NamesTable(-2)) {
                reader_.Refuse();
            }
            const bool aggregate = std::exchange(argumentsFollow_, false) && !selects_.empty();
            if (aggregate) {
                selects_.back().aggregates = true;
                ++selects_.back().aggregating;
            }
            Put(L"(");
            ++parentheses_;
            Scope();
            --parentheses_;
            if (aggregate) --selects_.back().aggregating;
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

    // The words of the column that GROUP BY names next at the top of the statement, if it is a Memo, of a
    // subquery too: 1 for Remark, 3 for Note.Remark. Otherwise 0.
    int GroupedMemoWords() {
        const Select* select = OwnSelect();
        if (depth_ > 0 || parentheses_ > 0 || !select || select->clause != Select::kGroup ||
            !IsAny(reader_.Peek(-1), {L"BY", L","})) {
            return 0;
        }
        const int words = reader_.Peek(1).Is(L".") ? 3 : 1;
        const Token& column = reader_.Peek(words - 1);
        const Token& after = reader_.Peek(words);
        if (!reader_.Peek().IsName() || !CanNameColumn(column) || IsSqliteName(column) ||
            !(after.kind == Token::kEnd || IsAny(after, {L",", L";", L"HAVING", L"ORDER", L"UNION"}))) {
            return 0;
        }
        const auto type = ColumnType(words == 3 ? reader_.Peek().value : L"", column.value, true);
        return type && type->adoType == adLongVarWChar ? words : 0;
    }

    // Jet groups a Memo by its first 255 characters, as it merges one. Like the cut of the rows that a
    // statement gives, this is done at its top alone.
    void GroupByMemo(int words) {
        std::wstring column;
        for (int i = 0; i < words; ++i) {
            const Token& word = reader_.Take();
            Note(word, false);
            column += Rewritten(word);
        }
        Put(fmt::format(L"substr({}, 1, {}) COLLATE NOCASE", column, kMergedMemoSize));
    }

    // What SQLite takes and Jet does not, for the word just taken.
    void RefuseSqliteForms(const Token& token) const {
        const Token& next = reader_.Peek();
        // NOT NULL follows IS, but for a column's definition.
        const bool postfixNotNull =
            token.Is(L"NOT") && next.Is(L"NULL") && !reader_.Peek(-2).Is(L"IS") && !definesTable_;
        // IN takes a list or a subquery in parentheses, and not a table.
        const bool bareIn = token.Is(L"IN") && (!next.Is(L"(") || IsAny(reader_.Peek(1), {L")", L"VALUES"}));
        // A table is made of the columns that it defines, and an index holds every row.
        const bool tableOfQuery = definesTable_ && token.Is(L"TABLE") && reader_.Peek(1).Is(L"AS");
        const bool partialIndex = definesIndex_ && token.Is(L"WHERE");
        if (postfixNotNull || bareIn || tableOfQuery || partialIndex) reader_.Refuse();
    }

    // The innermost SELECT, where the word being read stands in it and not in parentheses within it.
    Select* OwnSelect() {
        return !selects_.empty() && selects_.back().scope == scopes_.size() ? &selects_.back() : nullptr;
    }

    // Keeps what the rules on a SELECT need of the word just taken.
    void Note(const Token& token, bool isParameter) {
        if (token.Is(L"SELECT")) {
            selects_.push_back({.scope = scopes_.size(),
                                .merges = std::exchange(unites_, false),
                                .united = std::exchange(united_, std::nullopt)});
            return;
        }
        if (selects_.empty()) return;
        Select& select = selects_.back();
        const bool own = OwnSelect() != nullptr;
        if (own && select.clause == Select::kList && NoteInList(select, token)) return;
        if (own && token.Is(L"UNION")) {
            // Without ALL, both SELECTs make their rows distinct.
            unites_ = !reader_.Peek().Is(L"ALL");
            united_ = select.united ? select.united : NamesGiven(select);
            select.merges = select.merges || unites_;
            EndSelect();
            scopes_.back().clear();
            return;
        }
        if (own) {
            if (token.Is(L"WHERE")) select.clause = Select::kWhere;
            if (token.Is(L"GROUP")) select.clause = Select::kGroup;
            if (token.Is(L"HAVING")) select.clause = Select::kHaving;
            if (token.Is(L"ORDER")) select.clause = Select::kOrder;
        }
        if (!isParameter && NamesColumn(token)) Refer(select, own, token);
    }

    // Gives whether the word just taken does no more than shape the select list.
    bool NoteInList(Select& select, const Token& token) {
        Item& item = select.items.back();
        if (IsAny(token, {L"DISTINCT", L"ALL"}) && reader_.Peek(-2).Is(L"SELECT")) {
            select.distinct = token.Is(L"DISTINCT");
            select.merges = select.merges || select.distinct;
        } else if (token.Is(L",")) {
            select.items.emplace_back();
        } else if (token.Is(L"AS")) {
            item.named = true;
            item.sql = out_.sql.substr(item.start);
        } else if (item.named) {
            item.alias = token.value;
        } else {
            if (item.words++ == 0) item.start = out_.sql.size();
            if (token.Is(L"*")) item.column = Reference{Qualifier(), L"*"};
            return false;
        }
        return true;
    }

    // Whether the word just taken names a column: a name that no period follows, which would make it the name
    // of a source, and that no AS precedes, which would make it a new name.
    bool NamesColumn(const Token& token) const {
        return CanNameColumn(token) && !reader_.Peek().Is(L".") && !reader_.Peek(-2).Is(L"AS");
    }

    static bool CanNameColumn(const Token& token) {
        if (!token.IsName()) return false;
        return token.kind == Token::kBracketed ||
               !(IsAny(token, kKeywords) || IsAny(token, kFunctions) || IsAny(token, {L"TRUE", L"FALSE"}));
    }

    // The source before the period before the word just taken, if there is one.
    std::wstring Qualifier() const { return reader_.Peek(-2).Is(L".") ? reader_.Peek(-3).value : L""; }

    void Refer(Select& select, bool own, const Token& token) {
        const Reference reference{Qualifier(), token.value};
        const Select::Clause clause = select.clause;
        // A UNION's ORDER BY sorts the union's rows: its last SELECT's grouping and DISTINCT do not bind it.
        const bool ordersOwnRows = clause == Select::kOrder && !select.united;
        if (clause == Select::kList && own) select.items.back().column = reference;
        if (clause == Select::kGroup) select.grouped.push_back(reference);
        if (ordersOwnRows) select.ordered.push_back(reference);
        // A UNION's ORDER BY names what the UNION's first SELECT gives, never what only a later one does.
        if (clause == Select::kOrder && select.united && !Contains(*select.united, reference.column)) {
            throw Failure(kSyntaxError,
                          L"ORDER BY " + reference.column + L" is not given by the UNION's first SELECT");
        }
        const bool outsideFunctions = select.aggregating == 0;
        if ((clause == Select::kList || clause == Select::kHaving || ordersOwnRows) && outsideFunctions) {
            select.loose.push_back(reference);
        }
        // Jet knows the names that a select list gives in ORDER BY alone, and elsewhere takes them for
        // parameters, in a subquery as well. Before FROM the columns of the sources are not known yet.
        const auto givesName = [&](const Select& other) {
            return other.clause != Select::kList && other.clause != Select::kOrder &&
                   IsAlias(other, reference);
        };
        if (clause != Select::kList && std::ranges::any_of(selects_, givesName) &&
            !FindColumn(L"", reference.column)) {
            throw Failure(DB_E_PARAMNOTOPTIONAL, reference.column + L" is no column");
        }
    }

    // The names of what a SELECT gives: those that AS gives, and those of the columns that it selects, by a
    // star too. A column of a name that SQLite takes for its row id is never named.
    std::vector<std::wstring> NamesGiven(const Select& select) {
        std::vector<std::wstring> names;
        for (const Item& item : select.items) {
            if (item.named) names.push_back(item.alias);
            if (!item.IsColumn()) continue;
            if (item.column->column != L"*") {
                names.push_back(item.column->column);
                continue;
            }
            for (Brought& brought : scopes_.back()) {
                if (!item.column->source.empty() &&
                    !com::EqualsIgnoreCase(brought.alias, item.column->source))
                    continue;
                for (const DeclaredColumn& column : ColumnsOf(brought)) {
                    if (!IsSqliteName(column.name)) names.push_back(column.name);
                }
            }
        }
        return names;
    }

    static bool IsAlias(const Select& select, const Reference& reference) {
        return reference.source.empty() && std::ranges::any_of(select.items, [&](const Item& item) {
                   return com::EqualsIgnoreCase(item.alias, reference.column);
               });
    }

    // Whether the select list has a column, or a star that stands for it.
    static bool Selects(const Select& select, const Reference& reference) {
        return IsAlias(select, reference) || std::ranges::any_of(select.items, [&](const Item& item) {
                   return item.IsColumn() && item.column->Matches(reference);
               });
    }

    // Checks a SELECT once all of it has been read, while what its FROM brought in is still known.
    void EndSelect() {
        const Select select = std::move(selects_.back());
        selects_.pop_back();
        // Where rows are grouped, a column outside a function of rows stands in GROUP BY.
        if (select.aggregates || !select.grouped.empty()) {
            for (const Reference& column : select.loose) {
                const auto grouped = [&](const Reference& other) { return other.Matches(column); };
                if (!std::ranges::any_of(select.grouped, grouped) && !IsAlias(select, column)) {
                    throw Failure(kSyntaxError,
                                  column.column + L" is neither grouped nor in a function of rows");
                }
            }
            for (const Item& item : select.items) {
                if (item.IsColumn() && item.column->column == L"*") {
                    throw Failure(kSyntaxError, L"columns selected with * cannot be grouped");
                }
            }
        }
        for (const Reference& column : select.ordered) {
            if (select.distinct && !Selects(select, column)) {
                throw Failure(kSyntaxError, L"ORDER BY " + column.column + L" conflicts with DISTINCT");
            }
        }
        // Nor is an OLE Object merged in a subquery, whose rows are not checked as they come, as those at the
        // top.
        if (select.merges || !select.grouped.empty()) {
            std::vector<Reference> merged = select.grouped;
            for (const Item& item : select.items) {
                if (item.IsColumn()) merged.push_back(*item.column);
            }
            if (std::ranges::any_of(merged, [&](const Reference& column) { return HoldsObject(column); })) {
                throw Failure(kSyntaxError, L"an OLE Object cannot be merged");
            }
        }
    }

    // Whether the column, or one of those that a star stands for, is an OLE Object.
    bool HoldsObject(const Reference& reference) {
        const auto isObject = [](const std::optional<Type>& type) {
            return type && type->adoType == adLongVarBinary;
        };
        if (reference.column != L"*") return isObject(ColumnType(reference.source, reference.column));
        for (Brought& brought : scopes_.back()) {
            if (brought.isSubquery ||
                (!reference.source.empty() && !com::EqualsIgnoreCase(brought.alias, reference.source)))
                continue;
            for (const DeclaredColumn& column : ColumnsOf(brought)) {
                if (isObject(column.type)) return true;
            }
        }
        return false;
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

    const std::vector<DeclaredColumn>& ColumnsOf(Brought& brought) {
        if (!brought.columns) brought.columns = describe_(brought.sql);
        return *brought.columns;
    }

    // A column of what the FROM clauses around have brought in, the nearest first; of a subquery only where
    // `inSubqueries` says so, since the checks of types, of OLE Objects and of the names that AS gives do not
    // look into one.
    const DeclaredColumn* FindColumn(std::wstring_view source, std::wstring_view column,
                                     bool inSubqueries = false) {
        for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
            for (Brought& candidate : *scope) {
                if (candidate.isSubquery && !inSubqueries) continue;
                if (!source.empty() && !com::EqualsIgnoreCase(candidate.alias, source)) continue;
                for (const DeclaredColumn& described : ColumnsOf(candidate)) {
                    if (com::EqualsIgnoreCase(described.name, column)) return &described;
                }
                if (!source.empty()) return nullptr;
            }
        }
        return nullptr;
    }

    std::optional<Type> ColumnType(std::wstring_view source, std::wstring_view column,
                                   bool inSubqueries = false) {
        const DeclaredColumn* found = FindColumn(source, column, inSubqueries);
        return found ? found->type : std::nullopt;
    }

    // A name before a parenthesis calls a function, in brackets too, unless it names a table before its list.
    bool AtUnknownFunction() const {
        const Token& next = reader_.Peek();
        if (!reader_.Peek(1).Is(L"(") || NamesTable(0)) return false;
        return next.kind == Token::kBracketed ||
               (next.kind == Token::kWord && !IsAny(next, kKeywords) && !IsAny(next, kFunctions));
    }

    // Whether the word at `offset` names the table of a statement, which its list may follow.
    bool NamesTable(int offset) const {
        const Token& before = reader_.Peek(offset - 1);
        return reader_.Peek(offset).IsName() &&
               (IsAny(before, kBeforeTable) || (definesIndex_ && before.Is(L"ON")));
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
    bool definesIndex_ = false;
    bool updates_ = false;
    bool assigning_ = false;        // between SET and WHERE
    bool argumentsFollow_ = false;  // of a function of rows
    bool unites_ = false;           // the next SELECT follows a UNION without ALL
    // The next SELECT's `united`, where it follows a UNION.
    std::optional<std::vector<std::wstring>> united_;
    std::vector<std::vector<Brought>> scopes_;
    std::vector<Select> selects_;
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
