// The stand-in's table of classes, and the four exports that serve it.

#include "com/server_class.h"
#include "frame/deployment.h"
#include "standins/model/data_item.h"
#include "standins/model/filters.h"
#include "standins/model/lamp_data.h"
#include "standins/model/light_emitting_obj.h"
#include "standins/model/product.h"

namespace model_standin {
namespace {

using com::ServerClass;
namespace deployment = vantrel::deployment;

// One script serves all classes: they have no ProgIDs.
constexpr com::Registration kRegistration{.script = 1};

constinit ServerClass classes[] = {
    ServerClass::Of<Product>(deployment::kProductClass, kRegistration),
    ServerClass::Of<DataItem>(deployment::kDataItemClass, kRegistration),
    ServerClass::Of<LightEmittingObj>(deployment::kLightEmittingObjClass, kRegistration),
    ServerClass::Of<PhotometricObj>(deployment::kPhotometricObjClass, kRegistration),
    ServerClass::Of<LampData>(deployment::kLampDataClass, kRegistration),
    ServerClass::Of<FilterController>(deployment::kFilterControllerClass, kRegistration),
    ServerClass::Of<FilterObj>(deployment::kFilterObjClass, kRegistration),
    ServerClass::Of<FilterRelationObj>(deployment::kFilterRelationObjClass, kRegistration),
};

// Only the classes are registered. With the type library, COM would offer to marshal the interfaces from it,
// and would pass just the first element of every array.
HRESULT ForEachClass(HRESULT (ServerClass::*step)() const) {
    return com::Guard([&] {
        for (const ServerClass& row : classes) RETURN_IF_FAILED((row.*step)());
        return S_OK;
    });
}

}  // namespace

ComPtr<Node> MakeChild(List list) {
    switch (list) {
        case kDataItems: return com::Make<DataItem>().Get();
        case kLights:
        case kEmergencyLights: return com::Make<LightEmittingObj>().Get();
        case kLamps: return com::Make<LampData>().Get();
        case kPhotometry: return com::Make<PhotometricObj>().Get();
        case kControllers: return com::Make<FilterController>().Get();
        case kFilters: return com::Make<FilterObj>().Get();
        default: return com::Make<FilterRelationObj>().Get();
    }
}

}  // namespace model_standin

STDAPI DllCanUnloadNow() {
    return com::IsModuleLocked() ? S_FALSE : S_OK;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** factory) {
    return com::GetClassObject(model_standin::classes, classId, iid, factory);
}

STDAPI DllRegisterServer() {
    return model_standin::ForEachClass(&com::ServerClass::Register);
}

STDAPI DllUnregisterServer() {
    return model_standin::ForEachClass(&com::ServerClass::Unregister);
}
