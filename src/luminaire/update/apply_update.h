#pragma once

#include "luminaire/update/update_file.h"
#include "luminaire/writer/product_writer.h"

namespace vantrel {

// Tries every operation, each in a transaction of its own, and sets its status. One that fails leaves its
// article's rows as they were; one whose product is not in the update does nothing and keeps its status.
void ApplyUpdate(const UpdateFile& update, const ProductWriteContext& catalogue) noexcept;

}  // namespace vantrel
