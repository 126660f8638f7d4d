/*
 * Declares the product as a single COM object that offers its own interfaces next to the system's
 * for storages, files and data transfer. Property macros declare the simple values, while
 * pictures, child items and persistence have methods of their own. Each load or save is complete
 * in itself, since no storage or path is held between calls. As a source of data the object can be
 * read but not written to, and it sends no notice of changes.
 */
#pragma once

#include "standins/model/article.h"

namespace model_standin {

// Its pictures are in product_pictures.cpp; its files, storages and data object in product_persistence.cpp.
class Product final
    : public com::Object<Product, Article<IProductModelDb, IProductModel, IProduct>, IProductExtras,
                         IProductSource, com::Implements<IPersistStorage, IPersist>, IPersistFile,
                         IDataObject> {
public:
    // get_FileBaseName reads Manufacturer and ArticleID from the stored values by name, as text
    // and as a long, so their names and types have to stay in step with it.
    PROPERTY(BSTR, Manufacturer)
    PROPERTY(long, ArticleID)
    PROPERTY(long, TimeStamp)
    PROPERTY(long, SourceType)
    PROPERTY(long, ProductFlag)
    PROPERTY(long, ProductNumber1)
    PROPERTY(long, ProductNumber2)
    PROPERTY(double, ProductValue1)
    PROPERTY(BSTR, ProductString1)
    PROPERTY(long, MountingTypes)
    KEYED_PROPERTY(double, MountingTypeValue1)
    KEYED_PROPERTY(double, MountingTypeValue2)
    LANGUAGE_TEXT(Family)
    LANGUAGE_TEXT(Assortment)
    CHILD_LIST(IFilterController, FilterController, kControllers)

    STDMETHODIMP get_DisplayName(long language, BSTR* name) override;
    STDMETHODIMP get_FileBaseName(BSTR* name) override;
    // An item that already has a parent is added as a copy. The caller's pointer then still means
    // the original, and GetChild returns the one that belongs to this product.
    STDMETHODIMP AddDataItem(IDataItemModel* item) override;
    STDMETHODIMP get_ChildCount(long* count) override;
    // Indexes run from 0 to one below the child count; others, negative ones included, give
    // kInvalidIndex.
    STDMETHODIMP GetChild(long index, IDataItemModel** item) override;
    STDMETHODIMP SetUserProperty(BSTR key, long language, BSTR displayName, BSTR value) override;
    STDMETHODIMP SaveXml(IDispatch* parent, IDispatch* document, IDispatch** node) override;

    STDMETHODIMP AddPicture(BSTR path, long kind) override;
    STDMETHODIMP get_PictureCount(long* count) override;
    STDMETHODIMP get_PictureName(long index, BSTR* name) override;
    STDMETHODIMP put_PictureName(long index, BSTR name) override;
    STDMETHODIMP get_PictureKind(long index, long* kind) override;
    STDMETHODIMP put_PictureKind(long index, long kind) override;
    STDMETHODIMP GetPicture(long index, IPicture** picture) override;
    STDMETHODIMP GetPhoto(long width, IPicture** picture) override;
    STDMETHODIMP SavePicture(long index, BSTR path) override;

    STDMETHODIMP AddUserPicture(BSTR path, long index) override;
    STDMETHODIMP get_UserPictureCount(long* count) override;
    STDMETHODIMP get_UserPictureSource(long index, BSTR* source) override;
    STDMETHODIMP put_UserPictureSource(long index, BSTR source) override;
    STDMETHODIMP GetUserPicture(long index, IPicture** picture) override;

    STDMETHODIMP SaveToVariant(VARIANT* bytes) override;
    STDMETHODIMP LoadFromVariant(VARIANT* bytes) override;

    // IPersistStorage and IPersistFile. The product keeps hold of neither, and does not track changes.
    STDMETHODIMP GetClassID(CLSID* classId) override;
    // S_OK means changed, so a container that asks first will save each time. S_FALSE would let it
    // skip a save that is needed. This one override serves both interfaces.
    STDMETHODIMP IsDirty() override { return S_OK; }
    STDMETHODIMP InitNew(IStorage*) override { return S_OK; }
    // The two persistence interfaces share method names, so Load, Save and SaveCompleted exist in
    // pairs told apart by their parameters alone.
    STDMETHODIMP Load(IStorage* storage) override;
    STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) override;
    STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
    // There is no storage pointer to let go of, so success needs no work. Code that starts to keep
    // one must release it here.
    STDMETHODIMP HandsOffStorage() override { return S_OK; }
    STDMETHODIMP Load(LPCOLESTR path, DWORD mode) override;
    STDMETHODIMP Save(LPCOLESTR path, BOOL remember) override;
    STDMETHODIMP SaveCompleted(LPCOLESTR) override { return S_OK; }
    // No path is remembered after a load or save, so there is none to report.
    STDMETHODIMP GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }

    // IDataObject
    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP QueryGetData(FORMATETC* format) override;
    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    // The data can only be fetched; callers change the product through its other interfaces.
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    // Refuses all subscriptions, as do the two methods below, so a receiver that wants fresh data
    // has to ask for it again.
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    // S_OK when the value that marks a picture or user picture is there.
    HRESULT CheckIndex(const wchar_t* marker, long index) const noexcept;

    com::Bytes StoredForm();
    HRESULT LoadPhotometricFile(const wchar_t* path);
};

}  // namespace model_standin
