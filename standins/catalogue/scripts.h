// The .sql files of this folder, by their names.
#pragma once

#include <string_view>

namespace catalogue::scripts {

extern const std::wstring_view kArticles;
extern const std::wstring_view kImage;
extern const std::wstring_view kLamps;
extern const std::wstring_view kRelationalQueries;
extern const std::wstring_view kRelationalTables;
extern const std::wstring_view kWithoutLdcData;

}  // namespace catalogue::scripts
