#include "luminaire/product_storage.h"

#include "com/result.h"
#include "frame/deployment.h"
#include "storage/object_storage.h"

namespace vantrel {
namespace {

bool IsProductClass(REFCLSID classId) noexcept {
    if (classId == deployment::kProductClass) return true;
    CLSID treatedAs;
    return CoGetTreatAsClass(classId, &treatedAs) == S_OK && treatedAs == deployment::kProductClass;
}

}  // namespace

HRESULT LoadProductFromStorage(IStorage* storage, REFIID iid, void** product) noexcept {
    *product = nullptr;
    ComPtr<IUnknown> object;
    RETURN_IF_FAILED(CreateObjectFromStorage(storage, IsProductClass, object));
    return object->QueryInterface(iid, product);
}

}  // namespace vantrel
