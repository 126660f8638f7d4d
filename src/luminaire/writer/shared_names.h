// The tables Family, Assortment, LampName and LampColor, in which an id stands for one name in any number of
// languages, and which articles share.
#pragma once

#include "database/database_base.h"
#include "luminaire/writer/object_texts.h"

namespace vantrel {

// The id under which the table has these names; 0 for no names at all. An id is reused, and given the
// languages that it lacks, only if that takes no name away from the articles that have it already.
long WriteSharedName(const CDatabaseBase& database, std::wstring_view table,
                     const ByLanguage<std::wstring>& names);

}  // namespace vantrel
