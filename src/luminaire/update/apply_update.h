#pragma once

#include <string_view>

#include "luminaire/update/update_file.h"
#include "luminaire/writer/product_writer.h"

namespace vantrel {

// Tries every operation, each in a transaction of its own, and sets its status. One that fails leaves its
// article's rows as they were; one whose product is not in the update does nothing and keeps its status.
//
// `catalogueOwner` is the manufacturer whose catalogue the caller says it is. An operation fails rather than
// replace or remove an article that is neither that manufacturer's nor the update's.
void ApplyUpdate(const UpdateFile& update, const ProductWriteContext& catalogue,
                 std::wstring_view catalogueOwner) noexcept;

}  // namespace vantrel
