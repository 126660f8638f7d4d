// Reads one lamp of a lamp manufacturer's catalogue into a lamp data of the luminaire object model.
#pragma once

#include <string>
#include <string_view>

#include "com/ptr.h"
#include "idl/luminaire_model.h"

namespace vantrel {

class CDatabaseBase;

// An open lamp catalogue, the folders of its files, and the place for the result.
struct LampReadContext {
    std::wstring manufacturer;
    CDatabaseBase& database;
    std::wstring pictureFolder;
    std::wstring photometryFolder;
    ComPtr<ILampDataModel> lampData = nullptr;
};

// Leaves a lamp data for `lampCount` such lamps in the context. `controlGearType` is a pattern that chooses
// among the lamp's control gears, if it has any; an empty one takes the first. A lamp that is missing, or has
// no such control gear, gives HRESULT_FROM_WIN32(ERROR_NOT_FOUND).
HRESULT BuildLampDataFromDatabase(long lampId, LampReadContext& context, long lampCount,
                                  std::wstring_view controlGearType);

}  // namespace vantrel
