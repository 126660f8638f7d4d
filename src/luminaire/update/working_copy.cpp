#include "luminaire/update/working_copy.h"

#include "com/result.h"
#include "luminaire/product_storage.h"
#include "luminaire/update/product_names.h"
#include "storage/object_storage.h"
#include "storage/storage_modes.h"

namespace vantrel {

HRESULT WorkingCopy::EnsureStorage() {
    return Storage() ? S_OK : file_.CreateInTempFolder();
}

HRESULT WorkingCopy::SaveProduct(long articleId, IUnknown* product) {
    RETURN_IF_FAILED(EnsureStorage());
    const std::wstring name = ProductStorageName(articleId);
    const HRESULT result = SaveAs(name, STGM_FAILIFTHERE | ExclusiveMode(false), product);
    if (result != STG_E_FILEALREADYEXISTS) return result;

    const std::wstring successor = L"~successor";
    RETURN_IF_FAILED(SaveAs(successor, kCreateMode, product));
    if (const HRESULT removed = RemoveProduct(articleId); FAILED(removed)) {
        Storage()->DestroyElement(successor.c_str());
        return removed;
    }
    return Storage()->RenameElement(successor.c_str(), name.c_str());
}

// Leaves nothing of a product that could not be saved whole.
HRESULT WorkingCopy::SaveAs(const std::wstring& name, DWORD mode, IUnknown* product) noexcept {
    ComPtr<IStorage> storage;
    RETURN_IF_FAILED(Storage()->CreateStorage(name.c_str(), mode, 0, 0, &storage));
    const HRESULT result = SaveObjectToStorage(product, storage.Get());
    storage = nullptr;
    if (FAILED(result)) Storage()->DestroyElement(name.c_str());
    return result;
}

HRESULT WorkingCopy::RemoveProduct(long articleId) {
    return Storage() ? Storage()->DestroyElement(ProductStorageName(articleId).c_str()) : S_OK;
}

HRESULT WorkingCopy::LoadProduct(const std::wstring& storageName, REFIID iid, void** product) const noexcept {
    *product = nullptr;
    if (!Storage()) return STG_E_FILENOTFOUND;
    ComPtr<IStorage> storage;
    RETURN_IF_FAILED(
        Storage()->OpenStorage(storageName.c_str(), nullptr, ExclusiveMode(true), nullptr, 0, &storage));
    return LoadProductFromStorage(storage.Get(), iid, product);
}

}  // namespace vantrel
