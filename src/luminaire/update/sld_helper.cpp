// The helper's properties, products and operations.

#include "luminaire/update/sld_helper.h"

#include <fmt/xchar.h>

#include "com/collection.h"
#include "frame/deployment.h"
#include "frame/error_log.h"

namespace vantrel {

CSLDHelper::CSLDHelper()
    : productNames_(std::make_shared<CStorageObjectCollAdaptor>(update_.Products())),
      products_(com::MakeCollection(productNames_)),
      operations_(com::MakeCollection(update_.Operations())) {}

STDMETHODIMP CSLDHelper::get_Manufacturer(BSTR* pVal) {
    return com::Guard([&] { return com::Return(update_.Property(UpdateFile::kManufacturer), pVal); });
}

STDMETHODIMP CSLDHelper::put_Manufacturer(BSTR newVal) {
    return com::Guard([&] {
        if (com::View(newVal).empty()) return E_INVALIDARG;
        update_.SetProperty(UpdateFile::kManufacturer, com::View(newVal));
        return S_OK;
    });
}

STDMETHODIMP CSLDHelper::get_Description(BSTR* pVal) {
    return com::Guard([&] { return com::Return(update_.Property(UpdateFile::kDescription), pVal); });
}

STDMETHODIMP CSLDHelper::put_Description(BSTR newVal) {
    return com::Guard([&] {
        if (!com::View(newVal).empty()) update_.SetProperty(UpdateFile::kDescription, com::View(newVal));
        return S_OK;
    });
}

STDMETHODIMP CSLDHelper::get_SLDVersion(BSTR* pVal) {
    return com::Guard([&] {
        const auto [major, minor, build, revision] = update_.Version();
        return com::Return(fmt::format(L"{}.{}.{}.{}", major, minor, build, revision), pVal);
    });
}

STDMETHODIMP CSLDHelper::get_Products(IDispatch** pVal) {
    return com::Guard([&] {
        productNames_->Refresh();
        return com::Return(products_, pVal);
    });
}

STDMETHODIMP CSLDHelper::AddProduct(IDispatch* pProduct) {
    return com::Guard([&] {
        if (!pProduct) return E_INVALIDARG;
        ComPtr<IProduct> product;
        RETURN_IF_FAILED(pProduct->QueryInterface(IID_PPV_ARGS(&product)));
        return update_.AddProduct(*product.Get());
    });
}

STDMETHODIMP CSLDHelper::AddULDFile(BSTR bstrFilename) {
    if (com::View(bstrFilename).empty()) return E_INVALIDARG;
    ComPtr<IPersistFile> file;
    RETURN_IF_FAILED(com::CreateInstance(deployment::kProductClass, file));
    if (const HRESULT result = file->Load(bstrFilename, STGM_SHARE_DENY_WRITE); FAILED(result)) {
        return LogError(bstrFilename, result, "Product::IPersistFile::Load");
    }
    ComPtr<IProduct> product;
    RETURN_IF_FAILED(file.As(&product));
    return AddProduct(product.Get());
}

STDMETHODIMP CSLDHelper::RemoveProduct(long lArticleID) {
    return com::Guard([&] { return update_.RemoveProduct(lArticleID); });
}

STDMETHODIMP CSLDHelper::get_SLDOperations(IDispatch** pVal) {
    return com::Return(operations_, pVal);
}

STDMETHODIMP CSLDHelper::AddSLDOperation(long lArticleID, tagSLDOperation operation) {
    return com::Guard([&] {
        update_.SetOperation(lArticleID, operation);
        return S_OK;
    });
}

STDMETHODIMP CSLDHelper::RemoveSLDOperation(long lArticleID) {
    update_.RemoveOperation(lArticleID);
    return S_OK;
}

STDMETHODIMP CSLDHelper::Clear() {
    return com::Guard([&] { return update_.Clear(); });
}

}  // namespace vantrel
