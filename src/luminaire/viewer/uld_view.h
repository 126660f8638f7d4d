#pragma once

#include <string>

#include "com/control/stock_properties.h"
#include "idl/luminaire_model.h"
#include "idl/vantrel.h"
#include "luminaire/drop_source.h"
#include "luminaire/gdiplus_session.h"
#include "luminaire/viewer/data_object.h"
#include "luminaire/viewer/picture.h"

namespace vantrel {

// The control that shows a luminaire's light distribution or one of its pictures, or else a picture file. The
// luminaire can be dragged out of it.
class CULDView final
    : public com::Object<CULDView, IOrreloDataObjectImpl<com::StockProperties<IULDView2, IULDView>>,
                         IDropSourceImpl> {
public:
    // IULDView
    STDMETHODIMP get_Product(IDispatch** pVal) override;
    STDMETHODIMP put_Product(IDispatch* newVal) override;
    STDMETHODIMP get_ViewType(long* pVal) override { return com::Return(viewType_, pVal); }
    STDMETHODIMP put_ViewType(long newVal) override;
    STDMETHODIMP Clear() override;

    // IULDView2
    STDMETHODIMP get_Filename(BSTR* pVal) override { return com::Return(fileName_, pVal); }
    STDMETHODIMP get_PictureFilename(BSTR* pVal) override { return com::Return(pictureFileName_, pVal); }
    STDMETHODIMP LoadFile(BSTR bstrFilename) override;
    STDMETHODIMP LoadPictureFile(BSTR bstrFilename) override;

private:
    const com::ControlClass& Class() const noexcept override;
    IUnknown* OfferedProduct() const noexcept override { return product_.Get(); }
    void OnDraw(HDC dc, const RECT& bounds) override;
    com::MessageResult OnMessage(const MSG& message) override;

    void Show(const ComPtr<IProductExtras>& product, Picture picture = {}) noexcept;

    GdiplusSession gdiplus_;
    ComPtr<IProductExtras> product_;
    Picture picture_;  // a product's is built when it is first drawn
    long viewType_ = ULDVIEW_LVK;

    // Of the last loads that succeeded, whatever has been shown since.
    std::wstring fileName_;
    std::wstring pictureFileName_;

    // Whether the left button went down on this control.
    bool dragArmed_ = false;
};

}  // namespace vantrel
