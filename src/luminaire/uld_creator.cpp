// The creator's current product, the making and joining of single objects, and products from bytes and
// catalogues.

#include "luminaire/uld_creator.h"

#include "database/registrator_helper.h"
#include "frame/deployment.h"
#include "luminaire/reader/product_reader.h"

namespace vantrel {
namespace {

template <class Container, class Add, class Child>
HRESULT Join(const ComPtr<Container>& container, Add add, const ComPtr<Child>& child) noexcept {
    return container && child ? (container.Get()->*add)(child.Get()) : E_INVALIDARG;
}

void SetSourceIfNone(IProductModel* product, tagSourceType type) noexcept {
    const auto source = com::TryAs<IProductSource>(product);
    long current = SOURCETYPE_NONE;
    if (source && SUCCEEDED(source->get_SourceType(&current)) && current == SOURCETYPE_NONE) {
        source->put_SourceType(type);
    }
}

}  // namespace

STDMETHODIMP CULDCreator::get_Product(IDispatch** pVal) {
    RETURN_IF_FAILED(com::Return(product_, pVal));
    return product_ ? S_OK : E_FAIL;
}

STDMETHODIMP CULDCreator::put_Product(IDispatch* newVal) {
    if (!newVal) return E_POINTER;
    return newVal->QueryInterface(IID_PPV_ARGS(&product_));
}

STDMETHODIMP CULDCreator::CreateProduct(IDispatch** ppRet) {
    RETURN_IF_FAILED(CreateAndHandOut(deployment::kProductClass, product_, ppRet));
    // A product that is handed out is about to be filled from the plug-in's own data.
    const auto source = com::TryAs<IProductSource>(product_.Get());
    if (ppRet && source) source->put_SourceType(SOURCETYPE_DATABASE);
    return S_OK;
}

STDMETHODIMP CULDCreator::CreateDataItem(IDispatch** ppRet) {
    return CreateAndHandOut(deployment::kDataItemClass, dataItem_, ppRet);
}

STDMETHODIMP CULDCreator::CreateLightEmittingObj(IDispatch** ppRet) {
    return CreateAndHandOut(deployment::kLightEmittingObjClass, lightEmittingObj_, ppRet);
}

STDMETHODIMP CULDCreator::CreatePhotometricObj(IDispatch** ppRet) {
    return CreateAndHandOut(deployment::kPhotometricObjClass, photometricObj_, ppRet);
}

STDMETHODIMP CULDCreator::CreateLampData(IDispatch** ppRet) {
    return CreateAndHandOut(deployment::kLampDataClass, lampData_, ppRet);
}

STDMETHODIMP CULDCreator::CreateFilterController(IDispatch** ppRet) {
    return CreateAndHandOut(deployment::kFilterControllerClass, filterController_, ppRet);
}

STDMETHODIMP CULDCreator::CreateFilterObj(IDispatch** ppRet) {
    return CreateAndHandOut(deployment::kFilterObjClass, filterObj_, ppRet);
}

STDMETHODIMP CULDCreator::CreateFilterRelationObj(IDispatch** ppRet) {
    return CreateAndHandOut(deployment::kFilterRelationObjClass, filterRelationObj_, ppRet);
}

STDMETHODIMP CULDCreator::AddDataItem() {
    return Join(product_, &IProductModel::AddDataItem, dataItem_);
}

STDMETHODIMP CULDCreator::AddLightEmittingObj() {
    return Join(dataItem_, &IDataItemModel::AddLightEmittingObj, lightEmittingObj_);
}

STDMETHODIMP CULDCreator::AddEmergencyLightEmittingObj() {
    return Join(dataItem_, &IDataItemModel::AddEmergencyLightEmittingObj, lightEmittingObj_);
}

STDMETHODIMP CULDCreator::AddPhotometricObj() {
    return Join(lightEmittingObj_, &ILightEmittingObjModel::AddPhotometricObj, photometricObj_);
}

STDMETHODIMP CULDCreator::AddLampData() {
    return Join(lightEmittingObj_, &ILightEmittingObjModel::AddLampData, lampData_);
}

STDMETHODIMP CULDCreator::AddPhotometricObjToLampData() {
    return Join(lampData_, &ILampDataModel::AttachPhotometricObj, photometricObj_);
}

STDMETHODIMP CULDCreator::AddFilterController() {
    return Join(product_, &IProductModel::AddFilterController, filterController_);
}

STDMETHODIMP CULDCreator::AddFilterObj() {
    return Join(filterController_, &IFilterController::AddFilterObj, filterObj_);
}

STDMETHODIMP CULDCreator::AddFilterRelationObj() {
    return Join(filterController_, &IFilterController::AddFilterRelationObj, filterRelationObj_);
}

STDMETHODIMP CULDCreator::CreateFromSafearray(VARIANT* pVar, IDispatch** ppRet) {
    if (ppRet) *ppRet = nullptr;
    RETURN_IF_FAILED(com::CreateInstance(deployment::kProductClass, product_));
    RETURN_IF_FAILED(product_->LoadFromVariant(pVar));
    return HandOut(product_, ppRet);
}

STDMETHODIMP CULDCreator::LoadPhotometricObjFromSafearray(VARIANT* pVar) {
    return photometricObj_ ? photometricObj_->LoadFromVariant(pVar) : E_INVALIDARG;
}

STDMETHODIMP CULDCreator::CreateFromDatabase(BSTR bstrManufacturer, long lArticleID, long lLanguage,
                                             long lCountry, IDispatch** ppRet) {
    return com::Guard([&] {
        if (ppRet) *ppRet = nullptr;
        CRegistratorHelper registration;
        std::wstring path;
        RETURN_IF_FAILED(registration.GetDatabasePath(com::View(bstrManufacturer), lCountry, path));
        CDatabaseBase database;
        RETURN_IF_FAILED(database.OpebMDBFile(path, lLanguage));

        const ProductReadContext context{.database = database,
                                         .pictureFolder = registration.GetPicturePath(lCountry),
                                         .photometryFolder = registration.GetLVKPath(lCountry),
                                         .modelFolder = registration.GetMacroPath(lCountry)};
        ComPtr<IProductModelDb> product;
        const HRESULT result = ReadProductFromDatabase(context, lArticleID, LANGID(lLanguage), product);
        if (FAILED(result)) product_.Reset();  // or the earlier product might be sent in this one's place
        if (FAILED(result) || !ppRet) return result;

        SetSourceIfNone(product.Get(), SOURCETYPE_DATABASE);
        product_ = product.Get();
        return HandOut(product_, ppRet);
    });
}

}  // namespace vantrel
