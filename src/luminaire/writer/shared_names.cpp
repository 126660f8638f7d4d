#include "luminaire/writer/shared_names.h"

#include <algorithm>
#include <set>

#include "com/text.h"
#include "database/write_query_helper.h"

namespace vantrel {
namespace {

using Names = ByLanguage<std::wstring>;

bool IsNameless(const Names& names) {
    return std::ranges::all_of(names, [](const auto& entry) { return entry.second.empty(); });
}

// The ids that have one of the names in its language. Lacking a name is no likeness, unless all are lacking.
std::set<long> FindCandidates(CWriteQueryHelperBase& table, const Names& names) {
    const bool nameless = IsNameless(names);
    std::set<long> ids;
    for (const auto& [language, name] : names) {
        if (name.empty() && !nameless) continue;
        table.Open(Where(L"Text", name).And(L"LangID", language));
        while (table.NextRow()) ids.insert(table.ReadId());
    }
    return ids;
}

// Those of the names that the selected rows lack; nothing when one of the rows contradicts them.
std::optional<Names> MissingFromRows(CWriteQueryHelperBase& rows, const Names& names) {
    Names missing = names;
    while (rows.NextRow()) {
        rows.Skip();
        const auto language = static_cast<LANGID>(rows.ReadLong());
        const std::wstring stored = rows.ReadString();
        const auto name = names.find(language);
        const bool agrees = name != names.end() ? com::EqualsIgnoreCase(name->second, stored)
                                                : stored.empty() || !IsNameless(names);
        if (!agrees) return std::nullopt;
        missing.erase(language);
    }
    return missing;
}

long AddNames(const CWriteQueryHelperBase& table, long id, const Names& names) {
    for (const auto& [language, name] : names) table.Add({id, language, name});
    return id;
}

}  // namespace

long WriteSharedName(const CDatabaseBase& database, std::wstring_view tableName, const Names& given) {
    if (given.empty()) return 0;
    CWriteQueryHelperBase table(database, tableName);
    // A name is found by what its column keeps of it.
    const ColumnWidth width = table.GetColumnWidth(L"Text");
    Names names;
    for (const auto& [language, name] : given) names.emplace(language, width.StoredForm(name));
    for (const long id : FindCandidates(table, names)) {
        table.Open(Where(table.GetFieldName(0), id));
        if (const auto missing = MissingFromRows(table, names)) return AddNames(table, id, *missing);
    }
    return AddNames(table, table.NewId(), names);
}

}  // namespace vantrel
