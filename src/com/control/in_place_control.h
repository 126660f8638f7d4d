#pragma once

#include <optional>

#include "com/control/control_view.h"
#include "com/control/window.h"

namespace com {

// The second level of Control: being active inside the container, with a window or without one.
class InPlaceControl
    : public Parts<ControlView, Implements<IOleInPlaceObjectWindowless, IOleInPlaceObject, IOleWindow>,
                   IOleInPlaceActiveObject> {
public:
    // IOleInPlaceObjectWindowless
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }
    STDMETHODIMP OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    STDMETHODIMP GetDropTarget(IDropTarget**) override { return E_NOTIMPL; }

    // IOleInPlaceActiveObject
    STDMETHODIMP TranslateAccelerator(MSG* message) override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL active) override { return active ? S_OK : UIDeactivate(); }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

    // For Object: a control that is released while it is active must not leave its window behind.
    void BeforeDestruction() noexcept;

protected:
    // The messages of the control's window, or those that the container passes on to a windowless control.
    // An override passes what it does not handle to its base.
    virtual MessageResult OnMessage(const MSG& message);

    // The control's window has been made. A failure, or an exception, ends the activation.
    virtual HRESULT OnWindowCreated() { return S_OK; }

    // The container gives the active control its place. An override may alter it before it calls its base.
    virtual void OnPlace(RECT position, RECT clip) noexcept;

    // Sees a key before the container's site does. S_OK swallows it, S_FALSE leaves it to the window that
    // has the focus, and no answer offers it to the site.
    virtual std::optional<HRESULT> PreTranslateAccelerator(const MSG&) noexcept { return std::nullopt; }

    const Window& OwnWindow() const noexcept { return window_; }
    bool IsInPlaceActive() const noexcept { return inPlaceSite_ != nullptr; }

    // Has the control drawn again, whether it is active or not.
    void FireViewChange() noexcept;

    ComPtr<IOleClientSite> Site() const noexcept { return site_; }
    void SetSite(IOleClientSite* site) noexcept { site_ = site; }

    HRESULT InPlaceActivate() noexcept;
    HRESULT UIActivate() noexcept;
    void Hide() noexcept;

private:
    struct Context {
        ComPtr<IOleInPlaceFrame> frame;
        ComPtr<IOleInPlaceUIWindow> document;
        RECT position{};
        RECT clip{};
    };

    static Context ContextOf(IOleInPlaceSite& site) noexcept;
    const RECT* WindowlessBounds() const noexcept override { return windowlessSite_ ? &position_ : nullptr; }

    HRESULT EnterSite() noexcept;
    HRESULT TakePlace();
    void TakeFocus() noexcept;
    void ReportFocus(bool hasFocus) noexcept;
    bool IsInUserMode() noexcept;
    void Paint(HDC dc) noexcept;

    ComPtr<IOleClientSite> site_;
    ComPtr<IOleInPlaceSite> inPlaceSite_;               // while active
    ComPtr<IOleInPlaceSiteWindowless> windowlessSite_;  // while active without a window
    bool uiActive_ = false;
    RECT position_{};
    Window window_{Identity(), [this](const MSG& message) { return OnMessage(message); }};
};

}  // namespace com
