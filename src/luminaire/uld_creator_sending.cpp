// The members of ULDCreator that take its product to a file, the host, a web page or another window.

#include <shlwapi.h>

#include "com/variant.h"
#include "idl/asp.h"
#include "luminaire/drop_source.h"
#include "luminaire/uld_creator.h"

namespace vantrel {
namespace {

class DropSource final : public com::Object<DropSource, IDropSourceImpl> {};

HRESULT SaveAsLuminaireFile(IProduct& product, const wchar_t* fileName) noexcept {
    ComPtr<IPersistFile> file;
    RETURN_IF_FAILED(product.QueryInterface(IID_PPV_ARGS(&file)));
    return file->Save(fileName, FALSE);
}

HRESULT SaveAsUpdateFile(IProduct& product, BSTR fileName) noexcept {
    ComPtr<ISLDHelper> update;
    RETURN_IF_FAILED(com::CreateInstance(CLSID_SLDHelper, update));
    RETURN_IF_FAILED(update->AddProduct(&product));
    return update->SaveFile(fileName);
}

}  // namespace

STDMETHODIMP CULDCreator::SaveULD(BSTR bstrFilename) {
    if (com::View(bstrFilename).empty() || !product_) return E_INVALIDARG;
    if (PathMatchSpecW(bstrFilename, L"*.uld")) return SaveAsLuminaireFile(*product_.Get(), bstrFilename);
    if (PathMatchSpecW(bstrFilename, L"*.sld")) return SaveAsUpdateFile(*product_.Get(), bstrFilename);
    return E_INVALIDARG;
}

STDMETHODIMP CULDCreator::SendToUserDatabase(long* pStatus) {
    return SendToHost(kHostUserDatabase, pStatus);
}

STDMETHODIMP CULDCreator::SendToProject(long* pStatus) {
    return SendToHost(kHostProject, pStatus);
}

HRESULT CULDCreator::SendToHost(const HandOverTarget& target, long* status) noexcept {
    return com::Guard([&] {
        if (!product_) return E_INVALIDARG;
        if (!status) return E_POINTER;
        com::Variant storedForm;
        const bool saved = SUCCEEDED(product_->SaveToVariant(storedForm.Put()));
        *status = saved ? handOver_.Send(storedForm, target) : HostHandOver::kNotTaken;
        return S_OK;
    });
}

STDMETHODIMP CULDCreator::SendToASPResponse(IDispatch* pResponse) {
    return com::Guard([&] {
        const auto response = com::TryAs<IResponse>(pResponse);
        if (!product_ || !response) return E_INVALIDARG;
        com::Variant storedForm;
        RETURN_IF_FAILED(product_->SaveToVariant(storedForm.Put()));

        // A page that has sent its headers refuses these, and gets the luminaire all the same.
        response->put_Expires(0);
        response->put_Buffer(VARIANT_TRUE);
        response->Clear();
        response->put_ContentType(com::Bstr(L"application/uld").Get());
        return response->BinaryWrite(storedForm);
    });
}

STDMETHODIMP CULDCreator::DoDragDrop() {
    return com::Guard([&] {
        if (!product_) return E_INVALIDARG;
        const auto data = com::TryAs<IDataObject>(product_.Get());
        return data ? com::Make<DropSource>()->Drag(data.Get()) : S_OK;
    });
}

}  // namespace vantrel
