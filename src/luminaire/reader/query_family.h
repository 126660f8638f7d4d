#pragma once

#include <string_view>

#include "database/query_helper.h"

namespace vantrel {

// The versions of a stored query whose first version has texts in its rows, and so takes a language.
struct QueryFamily {
    std::wstring_view name;
    int newestVersion;
    // The versions from 2 up to this one still have that parameter, and are asked for any language.
    int lastVersionWithLanguage = 1;

    // Runs the newest version that the catalogue has. When that finds nothing, version 1 is asked for any
    // language. Returns the version whose columns the rows have.
    int Execute(CReadQueryHelperBase& rows, long id, long language) const;
};

}  // namespace vantrel
