// Deletes an article's own rows, inside the caller's transaction. Any deletion that fails is thrown.
#pragma once

#include "database/database_base.h"

namespace vantrel {

// From a relational catalogue, and from one of stored images.
void RemoveProductRows(const CDatabaseBase& database, long articleId);
void RemoveULDRows(const CDatabaseBase& database, long articleId);

}  // namespace vantrel
