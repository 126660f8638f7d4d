#pragma once

#include "com/dual.h"
#include "com/object_safety.h"
#include "idl/luminaire_model.h"
#include "idl/vantrel.h"
#include "luminaire/database_helper.h"
#include "luminaire/download.h"
#include "luminaire/host_hand_over.h"

namespace vantrel {

// Makes a luminaire, or fetches one, and keeps it as its current product, on which saving and sending act.
// It also keeps the last object that it made of every other kind, so that a script can join them.
//
// Whatever makes an object may be called without an out pointer.
class CULDCreator final
    : public com::Object<CULDCreator, com::Dual<IULDCreator4, IULDCreator3, IULDCreator2, IULDCreator>,
                         com::SafeForScripting, IBindStatusCallbackImpl, IDatabaseHelper> {
public:
    // The current product.
    STDMETHODIMP get_Product(IDispatch** pVal) override;
    STDMETHODIMP put_Product(IDispatch* newVal) override;

    // New, empty objects. Each takes the place of the one of its kind that was held.
    STDMETHODIMP CreateProduct(IDispatch** ppRet) override;
    STDMETHODIMP CreateDataItem(IDispatch** ppRet) override;
    STDMETHODIMP CreateLightEmittingObj(IDispatch** ppRet) override;
    STDMETHODIMP CreatePhotometricObj(IDispatch** ppRet) override;
    STDMETHODIMP CreateLampData(IDispatch** ppRet) override;
    STDMETHODIMP CreateFilterController(IDispatch** ppRet) override;
    STDMETHODIMP CreateFilterObj(IDispatch** ppRet) override;
    STDMETHODIMP CreateFilterRelationObj(IDispatch** ppRet) override;

    // Each adds a held object to the held one that contains its kind; E_INVALIDARG when either is missing.
    // The child stays held, so it can go into several containers.
    STDMETHODIMP AddDataItem() override;
    STDMETHODIMP AddLightEmittingObj() override;
    STDMETHODIMP AddEmergencyLightEmittingObj() override;
    STDMETHODIMP AddPhotometricObj() override;
    STDMETHODIMP AddLampData() override;
    STDMETHODIMP AddPhotometricObjToLampData() override;
    STDMETHODIMP AddFilterController() override;
    STDMETHODIMP AddFilterObj() override;
    STDMETHODIMP AddFilterRelationObj() override;

    // From bytes.
    STDMETHODIMP CreateFromSafearray(VARIANT* pVar, IDispatch** ppRet) override;
    STDMETHODIMP LoadPhotometricObjFromSafearray(VARIANT* pVar) override;

    // From a manufacturer's catalogues. Without an out pointer an article is read and dropped.
    STDMETHODIMP CreateFromDatabase(BSTR bstrManufacturer, long lArticleID, long lLanguage, long lCountry,
                                    IDispatch** ppRet) override;
    STDMETHODIMP CreateLampDataFromDatabase(BSTR bstrManufacturer, long lLampID, BSTR bstrControlGearType,
                                            long lNoLamps, IDispatch** ppRet) override;

    // From files and URLs. An asynchronous download hands nothing out: its product becomes the current one
    // when it has arrived.
    STDMETHODIMP CreateFromFile(BSTR bstrFilename, IDispatch** ppRet) override;
    STDMETHODIMP CreateFromURL(BSTR bstrURL, long bAsynchronous, long bShowUI, IDispatch** pVal) override;
    STDMETHODIMP LoadPhotometricObjFromFile(BSTR bstrFilename) override;

    // Into a manufacturer's catalogue, and out of it.
    STDMETHODIMP SaveToDatabase(BSTR bstrManufacturer, long lLanguage, long lCountry, long* pStatus) override;
    STDMETHODIMP RemoveFromDatabase(BSTR bstrManufacturer, long lArticleID, long lLanguage,
                                    long lCountry) override;

    // To a file, the host or a web page. HostHandOver explains the status.
    STDMETHODIMP SaveULD(BSTR bstrFilename) override;
    STDMETHODIMP SendToUserDatabase(long* pStatus) override;
    STDMETHODIMP SendToProject(long* pStatus) override;
    STDMETHODIMP SendToASPResponse(IDispatch* pResponse) override;

    // Not in the type library. It has the slot after IULDCreator4's as long as it is declared before what
    // the class overrides of its other parts.
    STDMETHOD(DoDragDrop)();

    // IDatabaseHelper. The held objects are let go, but for the filters.
    STDMETHODIMP CopyAllArticlesToDatabase(BSTR bstrManufacturer, BSTR bstrSourceDB,
                                           long bShowProgress) override;

private:
    HRESULT LoadDownload(IStorage* storage) override;
    HRESULT SendToHost(const HandOverTarget& target, long* status) noexcept;

    // The object's own IDispatch, for a caller that wants it.
    template <class I>
    static HRESULT HandOut(const ComPtr<I>& object, IDispatch** out) noexcept {
        return out ? com::Return(object, out) : S_OK;
    }

    template <class I>
    static HRESULT CreateAndHandOut(REFCLSID classId, ComPtr<I>& held, IDispatch** out) noexcept {
        if (out) *out = nullptr;
        RETURN_IF_FAILED(com::CreateInstance(classId, held));
        return HandOut(held, out);
    }

    ComPtr<IProductModel> product_;
    ComPtr<IDataItemModel> dataItem_;
    ComPtr<ILightEmittingObjModel> lightEmittingObj_;
    ComPtr<IPhotometricObjModel> photometricObj_;
    ComPtr<ILampDataModel> lampData_;
    ComPtr<IFilterController> filterController_;
    ComPtr<IFilterObj> filterObj_;
    ComPtr<IFilterRelationObj> filterRelationObj_;
    HostHandOver handOver_;
};

}  // namespace vantrel
