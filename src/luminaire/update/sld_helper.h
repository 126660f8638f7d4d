#pragma once

#include <memory>
#include <string>

#include "com/dual.h"
#include "com/object_safety.h"
#include "idl/vantrel.h"
#include "luminaire/download.h"
#include "luminaire/update/product_collection.h"
#include "luminaire/update/update_file.h"

namespace vantrel {

// The two interfaces answer IsDirty differently, which takes a class for each.
class CPersistStorageBase : public com::Implements<IPersistStorage, IPersist> {
public:
    STDMETHODIMP IsDirty() override { return E_FAIL; }
};

class CPersistFileBase : public com::Implements<IPersistFile> {
public:
    STDMETHODIMP IsDirty() override { return S_FALSE; }
};

// Builds, edits, loads, saves and applies one catalogue-update file (".sld").
class CSLDHelper final
    : public com::Object<CSLDHelper, com::Dual<ISLDHelper2, ISLDHelper>, com::SafeForScripting,
                         IBindStatusCallbackImpl, CPersistStorageBase, CPersistFileBase> {
public:
    CSLDHelper();

    STDMETHODIMP get_Manufacturer(BSTR* pVal) override;
    STDMETHODIMP put_Manufacturer(BSTR newVal) override;
    STDMETHODIMP get_Description(BSTR* pVal) override;
    STDMETHODIMP put_Description(BSTR newVal) override;
    STDMETHODIMP get_SLDVersion(BSTR* pVal) override;

    // Products and operations are edited apart from each other.
    STDMETHODIMP get_Products(IDispatch** pVal) override;
    STDMETHODIMP AddProduct(IDispatch* pProduct) override;
    STDMETHODIMP AddULDFile(BSTR bstrFilename) override;
    STDMETHODIMP RemoveProduct(long lArticleID) override;
    STDMETHODIMP get_SLDOperations(IDispatch** pVal) override;
    STDMETHODIMP AddSLDOperation(long lArticleID, tagSLDOperation operation) override;
    STDMETHODIMP RemoveSLDOperation(long lArticleID) override;
    STDMETHODIMP Clear() override;

    // A failed load leaves the object as it was, and a failed save the file.
    STDMETHODIMP LoadFile(BSTR bstrFilename) override;
    STDMETHODIMP LoadURL(BSTR bstrURL, long bAsynchronous, long bShowUI) override;
    STDMETHODIMP SaveFile(BSTR bstrFilename) override;

    // From catalogues, and into them. How each operation went shows in its status, not in the result.
    STDMETHODIMP CreateDatabaseDiff(BSTR bstrOldDB, BSTR bstrNewDB, BSTR bstrNewLDCPath,
                                    BSTR bstrNewPicturePath, BSTR bstrNewM3DPath) override;
    STDMETHODIMP CreateFromDatabase(VARIANT varArticleIDs, BSTR bstrDB, BSTR bstrLDCPath,
                                    BSTR bstrPicturePath, BSTR bstrM3DPath) override;
    STDMETHODIMP UpdatePlugIn(BSTR bstrManufacturer) override;
    STDMETHODIMP UpdatePlugInDatabase(BSTR bstrManufacturer, BSTR bstrDB, BSTR bstrLDCPath,
                                      BSTR bstrPicturePath, BSTR bstrM3DPath) override;

    // IPersistStorage. The object keeps no storage that it is given.
    STDMETHODIMP GetClassID(CLSID* classId) override { return com::Return(CLSID_SLDHelper, classId); }
    STDMETHODIMP InitNew(IStorage*) override { return E_FAIL; }
    STDMETHODIMP Load(IStorage* storage) override;
    STDMETHODIMP Save(IStorage* storage, BOOL) override;
    STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
    STDMETHODIMP HandsOffStorage() override { return S_OK; }

    // IPersistFile
    STDMETHODIMP Load(LPCOLESTR fileName, DWORD mode) override;
    STDMETHODIMP Save(LPCOLESTR fileName, BOOL) override;
    STDMETHODIMP SaveCompleted(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP GetCurFile(LPOLESTR* fileName) override;

private:
    HRESULT LoadDownload(IStorage* storage) override { return Load(storage); }

    UpdateFile update_;
    std::wstring currentFile_;
    std::shared_ptr<CStorageObjectCollAdaptor> productNames_;
    ComPtr<IStaticCollection> products_;
    ComPtr<IStaticCollection> operations_;
};

}  // namespace vantrel
