#include "database/criteria_search.h"

#include <algorithm>

#include <fmt/xchar.h>

#include "com/bstr.h"
#include "com/text.h"
#include "database/parameter.h"
#include "database/where.h"
#include "frame/error_log.h"

namespace vantrel {
namespace {

constexpr std::wstring_view kArticleList = L"Search_ArticleID";

bool HasBracket(std::wstring_view text) {
    return text.find_first_of(L"[]") != text.npos;
}

bool IsBracketedName(std::wstring_view text) {
    return text.size() > 2 && text.starts_with(L'[') && text.ends_with(L']') &&
           !HasBracket(text.substr(1, text.size() - 2));
}

bool IsPlainName(std::wstring_view text) {
    return !text.empty() && IsCharAlphaW(text.front()) &&
           std::ranges::all_of(text, [](wchar_t c) { return c == L'_' || IsCharAlphaNumericW(c); });
}

// The text as one name of a statement, whatever else it might be taken for.
std::wstring SqlName(std::wstring_view text) {
    return IsPlainName(text) || IsBracketedName(text) ? std::wstring(text) : fmt::format(L"[{}]", text);
}

// The name of a table or query, which one of the catalogue's stored queries gives for two parameters. Empty
// when it has none, or cannot be asked.
std::wstring LookUpTable(IDatabase& database, std::wstring_view storedQuery, const VARIANT& first,
                         const VARIANT& second) {
    ComPtr<IDispatch> object;
    if (FAILED(database.OpenStoredQuery(com::Bstr(storedQuery).Get(), &object))) return {};
    const auto query = com::TryAs<IQuery>(object.Get());

    VARIANT_BOOL atEnd = VARIANT_TRUE;
    com::Variant name;
    const bool found = query && SUCCEEDED(query->AddParameter(first)) &&
                       SUCCEEDED(query->AddParameter(second)) && SUCCEEDED(query->Execute()) &&
                       SUCCEEDED(query->get_EOF(&atEnd)) && !atEnd && SUCCEEDED(query->get_Field(0, &name));
    return std::wstring(found && name.vt == VT_BSTR ? com::View(name.bstrVal) : L"");
}

// The article list, what is joined to it, and the values of the parameters that this brings in.
//
// Each of the catalogue's queries names the language first, always by the same name, which therefore is one
// parameter of the statement; a criterium's query names its value next. So the statement's parameters are
// the language, once something is joined, and then the value of each condition whose query is joined.
class Joins {
public:
    explicit Joins(const VARIANT& language) : language_(language) {}

    // Jet refuses a table that is named twice, in whichever case. A query that is joined already brings in
    // no parameter, so its value is not bound.
    void Add(const std::wstring& table, const VARIANT* value = nullptr) {
        const auto isTable = [&](std::wstring_view name) { return com::EqualsIgnoreCase(name, table); };
        if (std::ranges::any_of(tables_, isTable)) return;
        tables_.push_back(table);
        comparisons_.push_back(fmt::format(L"( [{}].ArticleID = [{}].ArticleID)", table, kArticleList));
        if (parameters_.empty()) parameters_.push_back(&language_);
        if (value) parameters_.push_back(value);
    }

    void MatchNothing() { comparisons_.emplace_back(kNoRows); }

    std::wstring Sql() const {
        std::vector<std::wstring> names;
        for (const std::wstring& table : tables_) names.push_back(SqlName(table));
        return fmt::format(L" FROM {}{}{}", fmt::join(names, L","), comparisons_.empty() ? L"" : L"  WHERE ",
                           fmt::join(comparisons_, L" AND "));
    }

    const std::vector<const VARIANT*>& Parameters() const { return parameters_; }

private:
    const VARIANT& language_;
    std::vector<std::wstring> tables_{std::wstring(kArticleList)};
    std::vector<std::wstring> comparisons_;
    std::vector<const VARIANT*> parameters_;
};

}  // namespace

HRESULT CriteriaSearch::AddCondition(std::wstring_view criterium, const VARIANT& value) {
    if (criterium.empty()) return E_INVALIDARG;
    conditions_.push_back({std::wstring(criterium), ToPrefixParameter(value)});
    return S_OK;
}

HRESULT CriteriaSearch::AddReturnField(std::wstring_view table, std::wstring_view field) {
    if (table.empty() || field.empty()) return E_INVALIDARG;
    if (HasBracket(field) && !IsBracketedName(field)) return E_INVALIDARG;
    returnFields_.push_back({std::wstring(table), std::wstring(field)});
    return S_OK;
}

std::wstring CriteriaSearch::Statement(IDatabase& database, const VARIANT& language,
                                       std::vector<const VARIANT*>& parameters) const {
    Joins joins(language);
    bool anyConditionKnown = false;
    for (const Condition& condition : conditions_) {
        const std::wstring source =
            LookUpTable(database, L"_Get_Criterium_SearchQuery", language, com::Variant(condition.criterium));
        if (source.empty()) continue;
        joins.Add(source, &condition.value);
        anyConditionKnown = true;
    }
    if (!conditions_.empty() && !anyConditionKnown) joins.MatchNothing();

    std::wstring select = fmt::format(L"SELECT DISTINCT [{}].ArticleID ", kArticleList);
    for (const auto& [table, field] : returnFields_) {
        const std::wstring source =
            LookUpTable(database, L"_Get_ReturnFieldQuery", com::Variant(table), com::Variant(field));
        if (source.empty()) continue;
        joins.Add(source);
        select += fmt::format(L", [{}].{} ", source, SqlName(field));
    }
    parameters = joins.Parameters();
    return fmt::format(L"{} {};", select, joins.Sql());
}

HRESULT CriteriaSearch::Execute(IDatabase& database, const VARIANT& language, ComPtr<IQuery>& result) const {
    std::vector<const VARIANT*> parameters;
    const com::Bstr statement(Statement(database, language, parameters));
    ComPtr<IDispatch> object;
    RETURN_IF_FAILED(database.CreateSQLQuery(statement.Get(), &object));
    result = com::TryAs<IQuery>(object.Get());
    if (!result) return E_NOINTERFACE;

    // A value that is refused here is missed when the statement runs, which then fails.
    for (const VARIANT* value : parameters) result->AddParameter(*value);

    // Pages count on getting a query, so only the log tells of a failure.
    if (const HRESULT outcome = result->Execute(); FAILED(outcome)) {
        LogError(nullptr, outcome, "CStdQuery::ExecuteSearchQuery");
    }
    return S_OK;
}

}  // namespace vantrel
