#pragma once

#include "luminaire/writer/write_context.h"

namespace vantrel {

// Takes a product apart into the tables of a relational catalogue and the files beside it.
void WriteProduct(const WriteContext& context, IProductModel& product);

}  // namespace vantrel
