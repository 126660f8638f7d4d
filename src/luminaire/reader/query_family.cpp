#include "luminaire/reader/query_family.h"

namespace vantrel {

int QueryFamily::Execute(CReadQueryHelperBase& rows, long id, long language) const {
    constexpr wchar_t kAnyLanguage[] = L"*";

    const int version = rows.OpenNewestVersion(name, newestVersion);
    if (version == 1) {
        rows.Execute({id, language});
    } else if (version <= lastVersionWithLanguage) {
        rows.Execute({id, kAnyLanguage});
    } else {
        rows.Execute({id});
    }
    if (!rows.IsEOF()) return version;

    rows.OpenStoredQuery(name);
    rows.Execute({id, kAnyLanguage});
    return 1;
}

}  // namespace vantrel
