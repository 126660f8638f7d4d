// A light-emitting object in a relational catalogue: its rows, its photometry file and its lamps.
#pragma once

#include "luminaire/writer/write_context.h"

namespace vantrel {

// The data item under which an object is stored, also when it belongs to one of its sub-items.
struct LightOwner {
    long dataItemId;
    std::wstring fileStem;  // manufacturer, article id and the data item's file number
};

void WriteLightEmittingObj(const WriteContext& context, ILightEmittingObjModelDb& light,
                           const LightOwner& owner, bool emergency);

}  // namespace vantrel
