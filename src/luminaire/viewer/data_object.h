// The luminaire as data for drag and drop: the format "UnifiedLuminaireData", a compound file that the
// product writes itself.
#pragma once

#include "com/enumerator.h"
#include "com/out.h"

namespace vantrel {

FORMATETC LuminaireFormat() noexcept;

// What is wrong with any request for data: E_POINTER or DV_E_DVASPECT. Otherwise S_OK.
HRESULT CheckFormat(const FORMATETC* format) noexcept;

// Has the product fill the medium, which is empty after a failure. No product is E_FAIL.
HRESULT RenderLuminaire(IUnknown* product, FORMATETC& format, STGMEDIUM& medium) noexcept;

// Makes a com::Control, or a part built on it, offer a luminaire as its only data, in place of its picture.
template <class Base>
class IOrreloDataObjectImpl : public Base {
public:
    STDMETHODIMP QueryGetData(FORMATETC* format) override {
        RETURN_IF_FAILED(CheckFormat(format));
        const FORMATETC offered = LuminaireFormat();
        return format->cfFormat == offered.cfFormat && (format->tymed & offered.tymed) ? S_OK
                                                                                       : DV_E_FORMATETC;
    }

    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (!medium) return E_POINTER;
        RETURN_IF_FAILED(QueryGetData(format));
        return RenderLuminaire(OfferedProduct(), *format, *medium);
    }

    STDMETHODIMP GetDataHere(FORMATETC* format, STGMEDIUM* medium) override { return Refuse(format, medium); }
    STDMETHODIMP SetData(FORMATETC* format, STGMEDIUM* medium, BOOL) override {
        return Refuse(format, medium);
    }

    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
        return com::Guard([&] {
            return com::ReturnEnumerator<FORMATETC>(
                std::vector(direction == DATADIR_GET ? 1 : 0, LuminaireFormat()), formats);
        });
    }

protected:
    // Null when there is none. The format is listed all the same.
    virtual IUnknown* OfferedProduct() const noexcept = 0;

private:
    static HRESULT Refuse(const FORMATETC* format, const STGMEDIUM* medium) noexcept {
        if (!medium) return E_POINTER;
        RETURN_IF_FAILED(CheckFormat(format));
        return DV_E_FORMATETC;
    }
};

}  // namespace vantrel
