/*
 * Describes the one format in which a luminaire is offered, and passes a request for it on to the
 * product's own IDataObject.
 */
#include "luminaire/viewer/data_object.h"

#include "idl/luminaire_model.h"

namespace vantrel {
namespace {

// Registering the same name again gives the same id, in other processes too, so drag source and
// drop target agree on it.
const auto kLuminaireFormatId = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"UnifiedLuminaireData"));

}  // namespace

FORMATETC LuminaireFormat() noexcept {
    return {kLuminaireFormatId, nullptr, DVASPECT_CONTENT, -1, TYMED_ISTORAGE};
}

HRESULT CheckFormat(const FORMATETC* format) noexcept {
    if (!format) return E_POINTER;
    return format->dwAspect == DVASPECT_CONTENT ? S_OK : DV_E_DVASPECT;
}

HRESULT RenderLuminaire(IUnknown* product, FORMATETC& format, STGMEDIUM& medium) noexcept {
    medium = {};
    const auto luminaire = com::TryAs<IProduct>(product);
    if (!luminaire) return E_FAIL;
    ComPtr<IDataObject> data;
    RETURN_IF_FAILED(luminaire.As(&data));
    return data->GetData(&format, &medium);
}

}  // namespace vantrel
