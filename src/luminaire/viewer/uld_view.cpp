/*
 * Holds either a product or the image of a picture file, paints it inside an optional border, and
 * starts a drag of the product. New content goes through Show, which replaces product and picture
 * together and then fires the view change. A product's picture is not built when the product is
 * set but in OnDraw, which keeps it until the next Show. Mouse messages arm and disarm the drag,
 * and the data that it offers comes from the same product.
 */
#include "luminaire/viewer/uld_view.h"

#include <cstdint>
#include <cstdlib>

#include "frame/error_log.h"
#include "luminaire/viewer/product_picture.h"

namespace vantrel {
namespace {

constexpr com::PersistedProperty kProperties[] = {
    {L"BackColor", DISPID_BACKCOLOR},
    {L"BackStyle", DISPID_BACKSTYLE},
    {L"BorderColor", DISPID_BORDERCOLOR},
    {L"BorderStyle", DISPID_BORDERSTYLE},
    {L"BorderVisible", DISPID_BORDERVISIBLE},
    {L"BorderWidth", DISPID_BORDERWIDTH},
    {L"ViewType", 2},
};

constexpr com::ControlClass kClass{.id = CLSID_ULDView, .properties = kProperties};

constexpr long kOpaqueBackground = 1;
constexpr long kSolidBorder = 1;

// Black for a value that names no colour.
COLORREF Translate(OLE_COLOR color) noexcept {
    COLORREF result = 0;
    return SUCCEEDED(OleTranslateColor(color, nullptr, &result)) ? result : 0;
}

void DrawBackground(HDC dc, const RECT& area, const com::StockValues& stock) noexcept {
    if (stock.backStyle != kOpaqueBackground) return;
    FillRect(dc, &area, com::GdiObject<HBRUSH>(CreateSolidBrush(Translate(stock.backColor))).Get());
}

// Shrinks the area to the middle of the border's line.
void DrawBorder(HDC dc, RECT& area, const com::StockValues& stock) noexcept {
    if (stock.borderStyle != kSolidBorder || !stock.borderVisible) return;
    // Half the width, rounded up, keeps the outer half of the line within the area: widths 3 and 4
    // both give an inset of 2. The sum is made in 64 bits so that adding 1 cannot overflow.
    const auto inset = static_cast<int>((int64_t{stock.borderWidth} + 1) / 2);
    InflateRect(&area, -inset, -inset);

    const com::GdiObject<HPEN> pen(CreatePen(PS_SOLID, stock.borderWidth, Translate(stock.borderColor)));
    const HGDIOBJ oldPen = SelectObject(dc, pen.Get());
    MoveToEx(dc, area.left, area.top, nullptr);
    LineTo(dc, area.right, area.top);
    LineTo(dc, area.right, area.bottom);
    LineTo(dc, area.left, area.bottom);
    LineTo(dc, area.left, area.top);
    // The old pen must go back before `pen` is destroyed, because GDI does not delete a pen that
    // is still selected into a device context.
    SelectObject(dc, oldPen);
}

// Whoever receives a luminaire knows it by its manufacturer and article id.
bool CanBeDragged(IUnknown* object) noexcept {
    const auto product = com::TryAs<IProduct>(object);
    com::Bstr manufacturer;
    long articleId = 0;
    // An id of 0 or an empty manufacturer counts as missing, just like a failed call.
    return product && SUCCEEDED(product->get_Manufacturer(manufacturer.Put())) &&
           SUCCEEDED(product->get_ArticleID(&articleId)) && articleId != 0 && !manufacturer.View().empty();
}

}  // namespace

const com::ControlClass& CULDView::Class() const noexcept {
    return kClass;
}

STDMETHODIMP CULDView::get_Product(IDispatch** pVal) {
    RETURN_IF_FAILED(com::Return(product_, pVal));
    // An empty control reports E_FAIL even though handing out the pointer did not fail.
    return product_ ? S_OK : E_FAIL;
}

STDMETHODIMP CULDView::put_Product(IDispatch* newVal) {
    // Null is turned down before Show, so the present content stays. Clear is the call that
    // empties the control.
    if (!newVal) return E_INVALIDARG;
    ComPtr<IProductExtras> product;
    const HRESULT result = newVal->QueryInterface(IID_PPV_ARGS(&product));
    Show(product);  // what is no product leaves the control empty
    return result;
}

// A picture that has been built stays: the new type shows with the next product.
STDMETHODIMP CULDView::put_ViewType(long newVal) {
    viewType_ = newVal;
    FireViewChange();
    return S_OK;
}

STDMETHODIMP CULDView::Clear() {
    Show(nullptr);
    return S_OK;
}

STDMETHODIMP CULDView::LoadFile(BSTR bstrFilename) {
    if (com::View(bstrFilename).empty()) return E_INVALIDARG;
    const auto alive = KeepAlive();  // a download dispatches messages
    return com::Guard([&] {
        ComPtr<IULDCreator> creator;
        RETURN_IF_FAILED(com::CreateInstance(CLSID_ULDCreator, creator));
        ComPtr<IDispatch> product;
        // A file that cannot be turned into a product leaves the control as it was, since Show is
        // reached only through put_Product.
        if (const HRESULT result = creator->CreateFromFile(bstrFilename, &product); FAILED(result)) {
            return LogError(bstrFilename, result, "CULDView::LoadFile");
        }
        RETURN_IF_FAILED(put_Product(product.Get()));
        fileName_ = com::View(bstrFilename);
        return S_OK;
    });
}

STDMETHODIMP CULDView::LoadPictureFile(BSTR bstrFilename) {
    if (com::View(bstrFilename).empty()) return E_INVALIDARG;
    return com::Guard([&] {
        Picture picture = Picture::FromFile(bstrFilename);
        // Tested before Show, so that an unreadable file does not displace what is on view.
        if (!picture) return LogError(bstrFilename, E_FAIL, "CULDView::LoadPictureFile");
        pictureFileName_ = com::View(bstrFilename);
        Show(nullptr, std::move(picture));
        return S_OK;
    });
}

void CULDView::Show(const ComPtr<IProductExtras>& product, Picture picture) noexcept {
    product_ = product;
    // Callers that set a product leave `picture` out, and the empty picture_ is what makes OnDraw
    // build a new one.
    picture_ = std::move(picture);
    FireViewChange();
}

void CULDView::OnDraw(HDC dc, const RECT& bounds) {
    RECT area = bounds;
    DrawBackground(dc, area, Stock());
    DrawBorder(dc, area, Stock());

    // The local reference keeps the product alive while its picture is built, even if a call made
    // meanwhile replaces product_. If no picture results, picture_ stays empty and the next
    // drawing tries again. The width is what the border has left over, made positive for bounds
    // that run from right to left.
    if (const auto product = product_; product && !picture_) {
        picture_ = BuildProductPicture(*product.Get(), viewType_, std::abs(com::SizeOf(area).cx));
    }
    OffsetRect(&area, 1, 1);
    picture_.DrawFitted(dc, area);
}

com::MessageResult CULDView::OnMessage(const MSG& message) {
    switch (message.message) {
        case WM_LBUTTONDOWN: dragArmed_ = true; return 0;
        case WM_LBUTTONUP: dragArmed_ = false; return 0;
        case WM_MOUSEMOVE:
            // wParam must be the left button alone: with Shift, Ctrl or another button held as
            // well no drag starts, though it stays armed for a later move.
            if (!dragArmed_ || message.wParam != MK_LBUTTON || !CanBeDragged(product_.Get())) break;
            // The drag dispatches messages, and none of them may start another.
            dragArmed_ = false;
            Drag(this);  // how it ends makes no difference to the control
            return 0;
    }
    return Control::OnMessage(message);
}

}  // namespace vantrel
