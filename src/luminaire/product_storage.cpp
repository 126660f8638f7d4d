#include "luminaire/product_storage.h"

#include "com/result.h"
#include "frame/deployment.h"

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
    CLSID classId;
    RETURN_IF_FAILED(ReadClassStg(storage, &classId));
    if (!IsProductClass(classId)) return E_NOINTERFACE;

    ComPtr<IPersistStorage> persistence;
    RETURN_IF_FAILED(com::CreateInstance(classId, persistence));
    RETURN_IF_FAILED(persistence->Load(storage));
    return persistence->QueryInterface(iid, product);
}

}  // namespace vantrel
