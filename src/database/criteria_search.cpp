#include "database/criteria_search.h"

#include <algorithm>
#include <iterator>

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
// parameter of the statement; a criterium's query then takes one value for each condition on it, in order,
// each by a name of its own. So the statement's parameters are the language, once something is joined, and
// then, for each query in the order it is joined, the values of the conditions on it in the order they came.
class Joins {
public:
    explicit Joins(const VARIANT& language) : language_(language) {}

    // Jet refuses a table that is named twice, in whichever case, so a query is joined once, however many
    // conditions are on it.
    void Add(const std::wstring& table, const VARIANT* value = nullptr) {
        const auto isTable = [&](const Source& source) { return com::EqualsIgnoreCase(source.table, table); };
        auto source = std::ranges::find_if(sources_, isTable);
        if (source == sources_.end()) {
            comparisons_.push_back(fmt::format(L"( [{}].ArticleID = [{}].ArticleID)", table, kArticleList));
            source = sources_.insert(sources_.end(), {table, {}});
        }
        if (value) source->values.push_back(value);
    }

    void MatchNothing() { comparisons_.emplace_back(kNoRows); }

    std::wstring Sql() const {
        std::vector<std::wstring> names;
        for (const Source& source : sources_) names.push_back(SqlName(source.table));
        return fmt::format(L" FROM {}{}{}", fmt::join(names, L","), comparisons_.empty() ? L"" : L"  WHERE ",
                           fmt::join(comparisons_, L" AND "));
    }

    std::vector<const VARIANT*> Parameters() const {
        std::vector<const VARIANT*> parameters;
        if (sources_.size() > 1) parameters.push_back(&language_);
        for (const Source& source : sources_)
            std::ranges::copy(source.values, std::back_inserter(parameters));
        return parameters;
    }

private:
    struct Source {
        std::wstring table;
        std::vector<const VARIANT*> values;  // of the conditions on it
    };

    const VARIANT& language_;
    std::vector<Source> sources_{{std::wstring(kArticleList), {}}};
    std::vector<std::wstring> comparisons_;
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
