#include <shlobj.h>

#include "frame/deployment.h"
#include "frame/language_table.h"
#include "standins/model/data_item.h"
#include "standins/model/light_emitting_obj.h"
#include "standins/model/product.h"

namespace model_standin {
namespace {

// The one stream of a product's storage.
constexpr wchar_t kContents[] = L"Product";

FORMATETC LuminaireFormat() {
    return {CLIPFORMAT(RegisterClipboardFormatW(L"UnifiedLuminaireData")), nullptr, DVASPECT_CONTENT, -1,
            TYMED_ISTORAGE};
}

}  // namespace

STDMETHODIMP Product::GetClassID(CLSID* classId) {
    return com::Return(vantrel::deployment::kProductClass, classId);
}

STDMETHODIMP Product::Load(IStorage* storage) {
    return com::Guard([&] {
        if (!storage) return E_POINTER;
        ComPtr<IStream> stream;
        RETURN_IF_FAILED(
            storage->OpenStream(kContents, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream));
        const auto loaded = com::Make<Product>();
        loaded->Deserialize(ReadStream(*stream.Get()));
        SwapContents(*loaded.Get());
        return S_OK;
    });
}

STDMETHODIMP Product::Save(IStorage* storage, BOOL) {
    return com::Guard([&] {
        if (!storage) return E_POINTER;
        RETURN_IF_FAILED(WriteClassStg(storage, vantrel::deployment::kProductClass));
        ComPtr<IStream> stream;
        RETURN_IF_FAILED(
            storage->CreateStream(kContents, STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &stream));
        const com::Bytes contents = Serialize();
        return stream->Write(contents.data(), contents.size(), nullptr);
    });
}

com::Bytes Product::StoredForm() {
    com::Bytes bytes;
    com::ThrowIfFailed(OleSave(this, CreateCompoundFile(bytes).Get(), FALSE));
    return bytes;
}

STDMETHODIMP Product::SaveToVariant(VARIANT* bytes) {
    return com::Guard([&] { return ReturnBytes(StoredForm(), bytes); });
}

STDMETHODIMP Product::LoadFromVariant(VARIANT* value) {
    return com::Guard([&] {
        com::Bytes bytes = BytesIn(value);
        return Load(OpenCompoundFile(bytes).Get());
    });
}

STDMETHODIMP Product::Load(LPCOLESTR path, DWORD) {
    return com::Guard([&] {
        com::Bytes bytes = ReadWholeFile(path);
        return IsCompoundFile(bytes) ? Load(OpenCompoundFile(bytes).Get()) : LoadPhotometricFile(path);
    });
}

STDMETHODIMP Product::Save(LPCOLESTR path, BOOL) {
    return com::Guard([&] {
        WriteWholeFile(path, StoredForm());
        return S_OK;
    });
}

HRESULT Product::LoadPhotometricFile(const wchar_t* path) {
    const auto photometry = com::Make<PhotometricObj>();
    RETURN_IF_FAILED(photometry->LoadFile(com::Bstr(path).Get()));
    const auto light = com::Make<LightEmittingObj>();
    RETURN_IF_FAILED(light->Equip(photometry));
    const auto item = com::Make<DataItem>();
    RETURN_IF_FAILED(item->put_DataItemNumber2(1));
    RETURN_IF_FAILED(item->AddLightEmittingObj(light.Get()));
    const auto loaded = com::Make<Product>();
    RETURN_IF_FAILED(loaded->AddDataItem(item.Get()));

    const Photometry file = photometry->Parse().value_or(Photometry());
    loaded->Write({L"Manufacturer"}, file.manufacturer);
    for (Node* article : std::initializer_list<Node*>{loaded.Get(), item.Get()}) {
        article->Write({L"ArticleNo", vantrel::kBritishEnglish}, file.articleNo);
        article->Write({L"ArticleName", vantrel::kBritishEnglish}, file.name);
    }
    SwapContents(*loaded.Get());
    return S_OK;
}

STDMETHODIMP Product::QueryGetData(FORMATETC* format) {
    if (!format) return E_POINTER;
    if (format->cfFormat != LuminaireFormat().cfFormat) return DV_E_FORMATETC;
    if (format->dwAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    return format->tymed & TYMED_ISTORAGE ? S_OK : DV_E_TYMED;
}

STDMETHODIMP Product::GetData(FORMATETC* format, STGMEDIUM* medium) {
    RETURN_IF_FAILED(com::Return({}, medium));
    RETURN_IF_FAILED(QueryGetData(format));

    // The system's own memory, so that the storage may outlive this module.
    ComPtr<ILockBytes> memory;
    RETURN_IF_FAILED(CreateILockBytesOnHGlobal(nullptr, TRUE, &memory));
    ComPtr<IStorage> storage;
    RETURN_IF_FAILED(StgCreateDocfileOnILockBytes(
        memory.Get(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &storage));
    RETURN_IF_FAILED(OleSave(this, storage.Get(), FALSE));
    medium->tymed = TYMED_ISTORAGE;
    medium->pstg = storage.Detach();
    return S_OK;
}

STDMETHODIMP Product::GetDataHere(FORMATETC* format, STGMEDIUM* medium) {
    if (!medium) return E_POINTER;
    RETURN_IF_FAILED(QueryGetData(format));
    return medium->tymed == TYMED_ISTORAGE ? Save(medium->pstg, FALSE) : DV_E_TYMED;
}

STDMETHODIMP Product::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) {
    RETURN_IF_FAILED(com::Return(ComPtr<IEnumFORMATETC>(), formats));
    const FORMATETC format = LuminaireFormat();
    return direction == DATADIR_GET ? SHCreateStdEnumFmtEtc(1, &format, formats) : E_NOTIMPL;
}

}  // namespace model_standin
