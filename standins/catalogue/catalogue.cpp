/*
 * Makes a database file under the given password, opens it and runs the scripts that belong to its
 * kind, in the order in which they are listed.
 */
#include "standins/catalogue/catalogue.h"

#include <vector>

#include "standins/ado/jet/database.h"
#include "standins/catalogue/scripts.h"

namespace catalogue {
namespace {

std::vector<std::wstring_view> ScriptsOf(Kind kind) {
    switch (kind) {
        case Kind::kRelational:
            return {scripts::kRelationalTables, scripts::kRelationalQueries, scripts::kArticles};
        case Kind::kImage: return {scripts::kImage, scripts::kArticles};
        case Kind::kLamps: return {scripts::kLamps};
        // kBare ends here: with no scripts to run, the database stays as it was made.
        default: return {};
    }
}

}  // namespace

void Create(Kind kind, const std::wstring& file, std::wstring_view password) {
    jet::Database::Create(file, password);
    jet::Database database(file, password);
    for (const std::wstring_view script : ScriptsOf(kind)) database.ExecuteScript(script);
}

}  // namespace catalogue
