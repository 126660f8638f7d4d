// Filling an update from catalogues. A product that cannot be read, or is another manufacturer's, is left
// out.
#pragma once

#include <span>

#include "luminaire/reader/product_reader.h"
#include "luminaire/update/update_file.h"

namespace vantrel {

// Appends the operations that turn the older edition into the newer, then fetches from the newer the product
// of every operation that adds one, also of those that were there before. When the articles of either edition
// cannot be listed it throws com::Error, and nothing has changed.
void AddDifference(UpdateFile& update, const CDatabaseBase& older, const ProductReadContext& newer);

// Adds each article's product, and with it an SLDOP_ADD_IF_NEWER.
void AddArticles(UpdateFile& update, std::span<const long> articleIds, const ProductReadContext& catalogue);

}  // namespace vantrel
