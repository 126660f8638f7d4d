// An article in a stored-image catalogue: the product's own bytes in "ULD", and in "_SearchData" a row for
// each language, which is all that ties the article id to them.
#pragma once

#include "database/write_query_helper.h"
#include "idl/luminaire_model.h"

namespace vantrel {

inline constexpr std::wstring_view kSearchDataTable = L"_SearchData";

// Its columns that are read as well as written.
enum SearchDataColumn : long {
    kSearchDataImageId = 1,
    kSearchDataArticleId = 2,
    kSearchDataTimeStamp = 4,
    kSearchDataManufacturer = 5
};

void WriteULD(const CDatabaseBase& database, IProductModel& product);

}  // namespace vantrel
