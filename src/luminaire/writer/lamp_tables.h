// A lamp data in a relational catalogue. All its rows but the link to the light-emitting object are shared
// with the articles that have the same lamp.
#pragma once

#include "database/database_base.h"
#include "idl/luminaire_model.h"

namespace vantrel {

void WriteLampData(const CDatabaseBase& database, ILampDataModelDb& lamp, long lightId);

}  // namespace vantrel
