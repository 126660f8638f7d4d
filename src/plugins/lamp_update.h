// Writing the lamps that a user has selected into a light-emitting object.
#pragma once

#include <vector>

#include "com/ptr.h"
#include "idl/luminaire_model.h"

namespace vantrel {

using Lamps = std::vector<ComPtr<IDispatch>>;

// A plug-in delivers single lamps. Each is changed, in place, to the number of lamps and the control gear's
// load of the object's first lamp data, and is then added unless the object has it already. `replace` first
// removes the object's lamp data, if the object allows that.
//
// An object that takes no lamps is left alone with S_OK; otherwise an empty list gives ERROR_NOT_FOUND. What
// the objects then refuse is not reported. The list is a copy, because the host's code runs meanwhile.
HRESULT UpdateLamps(ILightEmittingObjLampData* light, Lamps selected, bool replace);

}  // namespace vantrel
