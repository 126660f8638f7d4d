#pragma once

#include <span>

#include "com/control/stock_properties.h"
#include "controls/control_font.h"
#include "idl/vantrel.h"

namespace vantrel {

// The standard control inside a data-bound control, and how it shows in that control's events.
struct ChildKind {
    struct Notification {
        WORD code;
        DISPID event;
        // The message whose answer is the event's argument, if it has one.
        UINT argument = 0;
    };

    const wchar_t* windowClass;
    int id;
    std::span<const Notification> notifications;
    DISPID keyPressed;
    DISPID initComplete;
    // The WM_CTLCOLOR message with which it asks for its colours.
    UINT colorMessage;
    // The keys, besides those that move the cursor, that the container must not take for accelerators.
    std::span<const WPARAM> ownKeys = {};
};

// What the data-bound controls share: a window that holds one standard control, whose font, colours, focus
// and keys it looks after and whose notifications it fires as events.
template <class Interface, class Events>
class CDatabaseControlBase : public com::WithEvents<com::StockProperties<Interface>, Events> {
public:
    STDMETHODIMP get_FontName(BSTR* pVal) override {
        return com::Return(font_.Description().lfFaceName, pVal);
    }

    STDMETHODIMP put_FontName(BSTR newVal) override {
        const std::wstring_view name = com::View(newVal);
        if (name.empty() || name.size() >= LF_FACESIZE) return E_INVALIDARG;
        return ChangeFont(
            [&](LOGFONTW& font) { font.lfFaceName[name.copy(font.lfFaceName, name.size())] = 0; });
    }

    STDMETHODIMP get_FontSizePixel(long* pVal) override {
        return com::Return(font_.Description().lfHeight, pVal);
    }

    STDMETHODIMP put_FontSizePixel(long newVal) override {
        return ChangeFont([&](LOGFONTW& font) {
            font.lfHeight = newVal;
            font.lfWidth = 0;
        });
    }

    STDMETHODIMP get_FontSizePoint(long* pVal) override {
        return com::Return(PixelsToPoints(font_.Description().lfHeight, this->OwnWindow().Get()), pVal);
    }

    STDMETHODIMP put_FontSizePoint(long newVal) override {
        return put_FontSizePixel(PointsToPixels(newVal, this->OwnWindow().Get()));
    }

    STDMETHODIMP get_FontWeight(long* pVal) override {
        return com::Return(font_.Description().lfWeight, pVal);
    }

    STDMETHODIMP put_FontWeight(long newVal) override {
        return ChangeFont([&](LOGFONTW& font) { font.lfWeight = newVal; });
    }

protected:
    virtual const ChildKind& Kind() const noexcept = 0;

    // The messages that reach the child.
    virtual com::MessageResult OnChildMessage(const MSG&) { return std::nullopt; }

    // A character has been typed; the answer is that of PreTranslateAccelerator.
    virtual std::optional<HRESULT> OnCharacter(WPARAM character) noexcept = 0;

    const com::Window& Child() const noexcept { return child_; }
    const ControlFont& Font() const noexcept { return font_; }

    // `style` is what the child has besides that of a visible child with a tab stop.
    HRESULT CreateChild(DWORD style, SIZE size) {
        RETURN_IF_FAILED(
            child_.Create(this->OwnWindow().Get(), {.baseClass = Kind().windowClass,
                                                    .style = com::kChildWindowStyle | WS_TABSTOP | style,
                                                    .extendedStyle = WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY,
                                                    .area = {0, 0, size.cx, size.cy},
                                                    .id = Kind().id}));
        ShowFont();
        child_.Enable(this->Stock().enabled);
        return S_OK;
    }

    // Gives the control the size of a child that has decided on its own.
    void ShrinkToChild() noexcept {
        const SIZE size = child_.Size();
        this->StoreExtent(com::PixelsToHimetric(size));
        this->OwnWindow().Resize(size, SWP_SHOWWINDOW);
    }

    void FireWith(DISPID event, long argument) noexcept { this->Fire(event, {com::Variant(argument)}); }

    // The answer to a WM_CTLCOLOR message.
    LRESULT ApplyColors(const MSG& message) const noexcept {
        const auto dc = reinterpret_cast<HDC>(message.wParam);
        SetTextColor(dc, this->Stock().foreColor);
        // Texts are drawn on this colour whatever the mode; the brush fills only what lies round them.
        SetBkColor(dc, this->Stock().backColor);
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(background_.Get());
    }

    com::MessageResult OnMessage(const MSG& message) override {
        if (message.message == Kind().colorMessage) return ApplyColors(message);
        if (message.message == WM_COMMAND && LOWORD(message.wParam) == Kind().id &&
            FireNotification(HIWORD(message.wParam))) {
            return 0;
        }

        const com::MessageResult result = com::Control::OnMessage(message);
        if (message.message != WM_SETFOCUS || !this->IsInPlaceActive()) return result;
        if (child_ && !IsChild(this->OwnWindow().Get(), GetFocus())) SetFocus(child_.Get());
        return 0;
    }

    void OnStockPropertyStored(DISPID id) override {
        if (id == DISPID_BACKCOLOR) background_.Reset(CreateSolidBrush(this->Stock().backColor));
        if (id == DISPID_ENABLED) child_.Enable(this->Stock().enabled);
        if (child_ && (id == DISPID_BACKCOLOR || id == DISPID_FORECOLOR || id == DISPID_ENABLED)) {
            RedrawWindow(child_.Get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        }
    }

    // Stands between the columns of a record.
    wchar_t fieldSeparator_ = L' ';

private:
    std::optional<HRESULT> PreTranslateAccelerator(const MSG& message) noexcept final {
        if (message.message == WM_CHAR) return OnCharacter(message.wParam);

        const WPARAM key = message.wParam;
        const bool movesCursor = key >= VK_PRIOR && key <= VK_DOWN;  // with VK_END, VK_HOME and the arrows
        if (message.message == WM_KEYDOWN && (movesCursor || std::ranges::count(Kind().ownKeys, key) > 0)) {
            return S_FALSE;
        }
        return std::nullopt;
    }

    bool FireNotification(WORD code) noexcept {
        const auto notifications = Kind().notifications;
        const auto found = std::ranges::find(notifications, code, &ChildKind::Notification::code);
        if (found == notifications.end()) return false;
        if (found->argument) {
            FireWith(found->event, child_.Send(found->argument));
        } else {
            this->Fire(found->event);
        }
        return true;
    }

    template <class Change>
    HRESULT ChangeFont(Change change) noexcept {
        LOGFONTW description = font_.Description();
        change(description);
        // Deleted only once the child has let go of it.
        const ControlFont old = std::exchange(font_, ControlFont(description));
        ShowFont();
        return S_OK;
    }

    void ShowFont() const noexcept { child_.Send(WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE); }

    com::Window child_{this->Identity(), [this](const MSG& message) { return OnChildMessage(message); }};
    ControlFont font_;
    com::GdiObject<HBRUSH> background_{CreateSolidBrush(this->Stock().backColor)};
};

}  // namespace vantrel
