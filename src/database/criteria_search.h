// The search for a catalogue's articles by criteria. Callers name criteria and return fields; the catalogue
// tells which of its tables or queries holds each, and one statement joins them all on the article id.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "com/ptr.h"
#include "com/variant.h"
#include "idl/vantrel.h"

namespace vantrel {

class CriteriaSearch {
public:
    // A text matches whatever begins with it.
    HRESULT AddCondition(std::wstring_view criterium, const VARIANT& value);

    // The field is a name, bare or in brackets; a bracket anywhere else is refused.
    HRESULT AddReturnField(std::wstring_view table, std::wstring_view field);

    // Each record has an article id and then the return fields. What the catalogue does not know is left out,
    // but if that is every condition, nothing is found. A statement that the database refuses is logged, and
    // gives a query without records.
    HRESULT Execute(IDatabase& database, const VARIANT& language, ComPtr<IQuery>& result) const;

private:
    struct Condition {
        std::wstring criterium;
        com::Variant value;
    };

    struct ReturnField {
        std::wstring table;
        std::wstring field;
    };

    // Gives the values of the statement's parameters too, in its order: the language, then, for each query
    // that it joins, the values of the conditions on that query.
    std::wstring Statement(IDatabase& database, const VARIANT& language,
                           std::vector<const VARIANT*>& parameters) const;

    std::vector<Condition> conditions_;
    std::vector<ReturnField> returnFields_;
};

}  // namespace vantrel
