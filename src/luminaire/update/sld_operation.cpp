#include "luminaire/update/sld_operation.h"

#include "luminaire/update/product_names.h"

namespace vantrel {

STDMETHODIMP CSLDOperation::get_Product(IDispatch** pVal) {
    if (!pVal) return E_POINTER;
    *pVal = nullptr;
    return type_ == SLDOP_REMOVE ? S_FALSE : LoadProduct(IID_PPV_ARGS(pVal));
}

HRESULT CSLDOperation::LoadProduct(REFIID iid, void** product) const noexcept {
    return com::Guard([&] { return products_->LoadProduct(ProductStorageName(articleId_), iid, product); });
}

}  // namespace vantrel
