// The members of ULDCreator that change a manufacturer's catalogue.

#include "luminaire/uld_creator.h"
#include "luminaire/writer/product_writer.h"

namespace vantrel {

STDMETHODIMP CULDCreator::SaveToDatabase(BSTR bstrManufacturer, long lLanguage, long lCountry,
                                         long* pStatus) {
    SaveStatus status = SaveStatus::kFailed;
    const HRESULT result = com::Guard([&] {
        if (!product_) return E_INVALIDARG;
        CDatabaseBase database;
        ProductWriteContext context{database};
        RETURN_IF_FAILED(
            OpenManufacturerDatabaseForSave(context, com::View(bstrManufacturer), lLanguage, lCountry));
        return SaveProductToDatabase(context, *product_.Get(), status);
    });
    if (pStatus) *pStatus = static_cast<long>(status);
    return result;
}

STDMETHODIMP CULDCreator::RemoveFromDatabase(BSTR bstrManufacturer, long lArticleID, long lLanguage,
                                             long lCountry) {
    return com::Guard([&] {
        CDatabaseBase database;
        ProductWriteContext context{database};
        RETURN_IF_FAILED(
            OpenManufacturerDatabaseForSave(context, com::View(bstrManufacturer), lLanguage, lCountry));
        return RemoveProductFromDatabase(lArticleID, context);
    });
}

}  // namespace vantrel
