#include "com/control/in_place_control.h"

#include <olectl.h>

#include "com/dispatch_call.h"
#include "com/out.h"

namespace com {
namespace {

DWORD KeyModifiers() noexcept {
    const auto bit = [](int key, DWORD modifier) { return GetKeyState(key) < 0 ? modifier : 0; };
    return bit(VK_SHIFT, 1) | bit(VK_CONTROL, 2) | bit(VK_MENU, 4);
}

bool HoldsFocus(HWND window) noexcept {
    return GetFocus() == window || IsChild(window, GetFocus());
}

}  // namespace

HRESULT InPlaceControl::InPlaceActivate() noexcept {
    const auto alive = KeepAlive();
    if (!IsInPlaceActive()) RETURN_IF_FAILED(EnterSite());
    if (const HRESULT result = Guard([&] { return TakePlace(); }); FAILED(result)) {
        InPlaceDeactivate();
        return result;
    }
    if (const auto site = Site()) site->ShowObject();
    FireViewChange();
    return S_OK;
}

HRESULT InPlaceControl::EnterSite() noexcept {
    const auto site = TryAs<IOleInPlaceSite>(site_.Get());
    if (!site) return site_ ? E_FAIL : E_UNEXPECTED;
    const HRESULT allowed = site->CanInPlaceActivate();
    if (allowed != S_OK) return FAILED(allowed) ? allowed : E_FAIL;

    inPlaceSite_ = site;
    const auto windowless = TryAs<IOleInPlaceSiteWindowless>(site.Get());
    if (!Class().windowedOnly && windowless && windowless->CanWindowlessActivate() == S_OK) {
        windowlessSite_ = windowless;
    }

    // The site has agreed already, so its answer to the news does not count.
    if (const auto extended = TryAs<IOleInPlaceSiteEx>(site.Get()); extended || windowless) {
        BOOL noRedraw = FALSE;
        (windowless ? windowless.Get() : extended.Get())
            ->OnInPlaceActivateEx(&noRedraw, windowlessSite_ ? ACTIVATE_WINDOWLESS : 0);
    } else {
        site->OnInPlaceActivate();
    }
    return S_OK;
}

HRESULT InPlaceControl::TakePlace() {
    const ComPtr<IOleInPlaceSite> site = inPlaceSite_;
    if (!site) return E_UNEXPECTED;
    const Context context = ContextOf(*site.Get());

    if (window_) {
        ShowWindow(window_.Get(), SW_SHOWNA);
    } else if (!windowlessSite_) {
        HWND parent = nullptr;
        RETURN_IF_FAILED(site->GetWindow(&parent));
        RETURN_IF_FAILED(window_.Create(parent, {.style = Class().windowStyle, .area = context.position}));
        RETURN_IF_FAILED(OnWindowCreated());
    }
    OnPlace(context.position, context.clip);
    return S_OK;
}

InPlaceControl::Context InPlaceControl::ContextOf(IOleInPlaceSite& site) noexcept {
    Context context;
    OLEINPLACEFRAMEINFO frameInfo{};
    frameInfo.cb = sizeof(frameInfo);
    // A site that fails leaves the control without a place until it calls SetObjectRects.
    site.GetWindowContext(&context.frame, &context.document, &context.position, &context.clip, &frameInfo);
    return context;
}

HRESULT InPlaceControl::UIActivate() noexcept {
    const auto alive = KeepAlive();
    if (uiActive_) return S_OK;
    if (!IsInPlaceActive() || (window_ && !IsWindowVisible(window_.Get())))
        RETURN_IF_FAILED(InPlaceActivate());
    const ComPtr<IOleInPlaceSite> site = inPlaceSite_;
    if (!site || !IsInUserMode()) return S_OK;

    uiActive_ = true;
    if (const HRESULT result = site->OnUIActivate(); FAILED(result)) {
        uiActive_ = false;
        return result;
    }
    const Context context = ContextOf(*site.Get());
    for (IOleInPlaceUIWindow* host :
         {static_cast<IOleInPlaceUIWindow*>(context.frame.Get()), context.document.Get()}) {
        if (!host) continue;
        host->SetActiveObject(this, nullptr);
        host->SetBorderSpace(nullptr);
    }
    TakeFocus();
    return S_OK;
}

void InPlaceControl::TakeFocus() noexcept {
    if (const auto site = windowlessSite_) {
        site->SetFocus(TRUE);
    } else if (window_ && !HoldsFocus(window_.Get())) {
        SetFocus(window_.Get());
    }
}

STDMETHODIMP InPlaceControl::UIDeactivate() {
    const auto alive = KeepAlive();
    const ComPtr<IOleInPlaceSite> site = inPlaceSite_;
    if (!std::exchange(uiActive_, false) || !site) return S_OK;

    const Context context = ContextOf(*site.Get());
    if (context.frame) context.frame->SetActiveObject(nullptr, nullptr);
    if (context.document) context.document->SetActiveObject(nullptr, nullptr);
    site->OnUIDeactivate(FALSE);
    return S_OK;
}

STDMETHODIMP InPlaceControl::InPlaceDeactivate() {
    const auto alive = KeepAlive();
    UIDeactivate();
    const ComPtr<IOleInPlaceSite> site = inPlaceSite_;
    if (!site) return S_OK;

    inPlaceSite_.Reset();
    windowlessSite_.Reset();
    window_.Destroy();
    site->OnInPlaceDeactivate();
    return S_OK;
}

void InPlaceControl::Hide() noexcept {
    const auto alive = KeepAlive();
    UIDeactivate();
    if (window_) ShowWindow(window_.Get(), SW_HIDE);
}

void InPlaceControl::BeforeDestruction() noexcept {
    if (const HWND window = window_.Detach()) DestroyWindow(window);
}

STDMETHODIMP InPlaceControl::GetWindow(HWND* window) {
    RETURN_IF_FAILED(Return(window_.Get(), window));
    return window_ ? S_OK : E_FAIL;
}

STDMETHODIMP InPlaceControl::SetObjectRects(LPCRECT position, LPCRECT clip) {
    if (!position || !clip) return E_POINTER;
    const auto alive = KeepAlive();
    OnPlace(*position, *clip);
    return S_OK;
}

void InPlaceControl::OnPlace(RECT position, RECT clip) noexcept {
    position_ = position;
    if (!window_) return;

    GdiObject<HRGN> region;
    if (RECT visible; IntersectRect(&visible, &position, &clip) && !EqualRect(&visible, &position)) {
        OffsetRect(&visible, -position.left, -position.top);
        region.Reset(CreateRectRgnIndirect(&visible));
    }
    if (SetWindowRgn(window_.Get(), region.Get(), TRUE)) region.Detach();

    const SIZE size = SizeOf(position);
    SetWindowPos(window_.Get(), nullptr, position.left, position.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void InPlaceControl::FireViewChange() noexcept {
    if (window_) {
        window_.Repaint();
    } else if (const auto site = windowlessSite_) {
        site->InvalidateRect(nullptr, TRUE);
    } else {
        SendViewChange();
    }
}

STDMETHODIMP InPlaceControl::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    RETURN_IF_FAILED(Return(0, result));
    const auto alive = KeepAlive();
    return Guard([&] {
        const MessageResult answer = OnMessage({nullptr, message, wParam, lParam, 0, {}});
        *result = answer.value_or(0);
        return answer ? S_OK : S_FALSE;
    });
}

MessageResult InPlaceControl::OnMessage(const MSG& message) {
    switch (message.message) {
        case WM_PAINT:
        case WM_PRINTCLIENT:
            if (!window_) break;
            Paint(reinterpret_cast<HDC>(message.wParam));
            return 0;
        case WM_SETFOCUS: ReportFocus(true); [[fallthrough]];
        case WM_MOUSEACTIVATE:
            if (IsInPlaceActive()) UIActivate();  // a container that refuses still has a working control
            break;
        case WM_KILLFOCUS:
            if (!IsChild(window_.Get(), reinterpret_cast<HWND>(message.wParam))) ReportFocus(false);
            break;
    }
    return std::nullopt;
}

void InPlaceControl::Paint(HDC dc) noexcept {
    const HWND window = window_.Get();
    RECT bounds{};
    GetClientRect(window, &bounds);

    PAINTSTRUCT painting{};
    DrawInto(dc ? dc : BeginPaint(window, &painting), bounds);
    if (!dc) EndPaint(window, &painting);
}

void InPlaceControl::ReportFocus(bool hasFocus) noexcept {
    const auto site = TryAs<IOleControlSite>(site_.Get());
    if (site && IsInPlaceActive()) site->OnFocus(hasFocus);
}

// A form designer wants its controls to leave the keyboard alone. Other containers need not answer.
bool InPlaceControl::IsInUserMode() noexcept {
    const auto ambient = TryAs<IDispatch>(site_.Get());
    Variant value;
    long userMode = TRUE;
    if (ambient && SUCCEEDED(GetProperty(ambient.Get(), DISPID_AMBIENT_USERMODE, value)) &&
        value.vt != VT_EMPTY) {
        Convert(value, userMode);
    }
    return userMode != 0;
}

STDMETHODIMP InPlaceControl::TranslateAccelerator(MSG* message) {
    if (!message) return E_POINTER;
    const auto alive = KeepAlive();
    if (const auto answer = PreTranslateAccelerator(*message)) return *answer;

    const auto site = TryAs<IOleControlSite>(site_.Get());
    return site && site->TranslateAccelerator(message, KeyModifiers()) == S_OK ? S_OK : S_FALSE;
}

}  // namespace com
