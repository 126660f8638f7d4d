// The members of ULDCreator that load from files, URLs and lamp catalogues.

#include <shlwapi.h>

#include "com/variant.h"
#include "database/database_base.h"
#include "frame/deployment.h"
#include "frame/error_log.h"
#include "luminaire/photometric_file_type.h"
#include "luminaire/product_storage.h"
#include "luminaire/reader/lamp_reader.h"
#include "luminaire/uld_creator.h"
#include "luminaire/update/sld_helper.h"
#include "registration/plug_in_registrator_base.h"

namespace vantrel {
namespace {

tagSourceType SourceTypeOf(const wchar_t* fileName) {
    // A ".uld" file may hold, in its photometry or anywhere else, the word by which another kind is told.
    if (StgIsStorageFile(fileName) == S_OK) return SOURCETYPE_FILE;
    switch (DetectPhotometricFileType(fileName)) {
        case PhotometricFileType::kEulumdat: return SOURCETYPE_EULUMDAT;
        case PhotometricFileType::kIes: return SOURCETYPE_IES;
        case PhotometricFileType::kTm14: return SOURCETYPE_TM14;
        case PhotometricFileType::kLtli: return SOURCETYPE_LTLI;
        default: return SOURCETYPE_FILE;
    }
}

// The product reads ".uld" and photometric files by itself. After a failure `product` is empty.
HRESULT LoadLuminaireFile(const wchar_t* fileName, ComPtr<IProductModel>& product) {
    product.Reset();
    ComPtr<IProductModel> loaded;
    RETURN_IF_FAILED(com::CreateInstance(deployment::kProductClass, loaded));
    const auto file = com::TryAs<IPersistFile>(loaded.Get());
    if (!file) return E_FAIL;
    if (const HRESULT result = file->Load(fileName, STGM_TRANSACTED | STGM_SHARE_DENY_NONE); FAILED(result)) {
        return LogError(fileName, result, "Product::IPersistFile::Load");
    }
    if (const auto source = com::TryAs<IProductSource>(loaded.Get())) {
        source->put_SourceType(SourceTypeOf(fileName));
    }
    product = loaded;
    return S_OK;
}

// After a failure `product` is as it was.
HRESULT LoadFirstProductOfUpdate(BSTR fileName, ComPtr<IProductModel>& product) {
    const auto update = com::Make<CSLDHelper>();
    RETURN_IF_FAILED(update->LoadFile(fileName));
    ComPtr<IDispatch> collection;
    RETURN_IF_FAILED(update->get_Products(&collection));
    ComPtr<IStaticCollection> products;
    RETURN_IF_FAILED(collection.As(&products));
    com::Variant item;
    RETURN_IF_FAILED(products->get_Item(com::Variant(0), item.Put()));

    // The item is null when it is damaged, or no product at all.
    const auto first = com::TryAs<IProductModel>(item.pdispVal);
    if (!first) return E_NOINTERFACE;
    product = first;
    return S_OK;
}

}  // namespace

STDMETHODIMP CULDCreator::CreateFromFile(BSTR bstrFilename, IDispatch** ppRet) {
    return com::Guard([&] {
        if (ppRet) *ppRet = nullptr;
        if (com::View(bstrFilename).empty()) return E_INVALIDARG;
        if (PathIsURLW(bstrFilename)) return CreateFromURL(bstrFilename, FALSE, TRUE, ppRet);

        const bool isUpdate = PathMatchSpecW(bstrFilename, L"*.sld");
        RETURN_IF_FAILED(isUpdate ? LoadFirstProductOfUpdate(bstrFilename, product_)
                                  : LoadLuminaireFile(bstrFilename, product_));
        return HandOut(product_, ppRet);
    });
}

STDMETHODIMP CULDCreator::CreateFromURL(BSTR bstrURL, long bAsynchronous, long bShowUI, IDispatch** pVal) {
    if (pVal) *pVal = nullptr;
    const DownloadOptions options{.asynchronous = bAsynchronous != 0, .showProgress = bShowUI != 0};
    const HRESULT result =
        Download(com::View(bstrURL), options, [&] { return CreateFromFile(bstrURL, nullptr); });
    RETURN_IF_FAILED(result);
    return result == MK_S_ASYNCHRONOUS ? S_OK : HandOut(product_, pVal);
}

HRESULT CULDCreator::LoadDownload(IStorage* storage) {
    ComPtr<IProductModel> product;
    RETURN_IF_FAILED(LoadProductFromStorage(storage, IID_PPV_ARGS(&product)));
    product_ = product;
    return S_OK;
}

STDMETHODIMP CULDCreator::LoadPhotometricObjFromFile(BSTR bstrFilename) {
    if (!photometricObj_) return E_INVALIDARG;
    const HRESULT result = photometricObj_->LoadFile(bstrFilename);
    return FAILED(result) ? LogError(bstrFilename, result, "PhotometricObj::LoadFile") : result;
}

STDMETHODIMP CULDCreator::CreateLampDataFromDatabase(BSTR bstrManufacturer, long lLampID,
                                                     BSTR bstrControlGearType, long lNoLamps,
                                                     IDispatch** ppRet) {
    return com::Guard([&] {
        if (ppRet) *ppRet = nullptr;
        CPlugInRegistratorBase registration;
        RETURN_IF_FAILED(registration.LoadLampPlugInRegistrationData(com::View(bstrManufacturer)));
        CDatabaseBase database;
        RETURN_IF_FAILED(database.OpebMDBFile(registration.DBName.GetDefault(), LANG_NEUTRAL));

        LampReadContext context{.manufacturer = std::wstring(com::View(bstrManufacturer)),
                                .database = database,
                                .pictureFolder = registration.Pictures.GetDefault(),
                                .photometryFolder = registration.LVK.GetDefault()};
        RETURN_IF_FAILED(
            BuildLampDataFromDatabase(lLampID, context, lNoLamps, com::View(bstrControlGearType)));
        lampData_ = context.lampData;
        return lampData_ ? HandOut(lampData_, ppRet) : E_FAIL;
    });
}

}  // namespace vantrel
