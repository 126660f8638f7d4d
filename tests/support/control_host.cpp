#include "support/control_host.h"

#include <ocidl.h>

#include "com/control/window.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

template <class Function>
Function* AtlExport(const char* name) {
    static const HMODULE atl = LoadLibraryW(L"atl.dll");  // never freed: it owns a window class
    Function* function = com::FindExport<Function>(atl, name);
    Require(function ? S_OK : com::LastError());
    return function;
}

HWND NewWindow(const wchar_t* windowClass, DWORD style, RECT area, HWND parent) {
    const SIZE size = com::SizeOf(area);
    const HWND window = CreateWindowExW(0, windowClass, L"", style | WS_CLIPCHILDREN, area.left, area.top,
                                        size.cx, size.cy, parent, nullptr, nullptr, nullptr);
    Require(window ? S_OK : com::LastError());
    // Not activated: for an active window Wine would wait two seconds on a window manager.
    ShowWindow(window, SW_SHOWNA);
    return window;
}

}  // namespace

ControlHost::ControlHost(SIZE size)
    : window_(NewWindow(L"Static", WS_POPUP, {0, 0, size.cx, size.cy}, nullptr)) {
    static const bool registered = AtlExport<BOOL WINAPI()>("AtlAxWinInit")();
    Require(registered ? S_OK : E_FAIL);
}

ControlHost::~ControlHost() {
    DestroyWindow(window_);
}

HWND ControlHost::Add(IUnknown* control, RECT area) {
    const HWND site = NewWindow(L"AtlAxWin", WS_CHILD, area, window_);
    ComPtr<IUnknown> container;
    Require(AtlExport<HRESULT WINAPI(IUnknown*, HWND, IUnknown**)>("AtlAxAttachControl")(control, site,
                                                                                         &container));
    return site;
}

void ControlHost::Remove(HWND site) {
    DestroyWindow(site);
}

HWND WindowOf(IUnknown* control) {
    HWND window = nullptr;
    return SUCCEEDED(As<IOleWindow>(ComPtr<IUnknown>(control))->GetWindow(&window)) ? window : nullptr;
}

void SendKey(IUnknown* control, HWND target, UINT message, WPARAM key) {
    MSG event{target, message, key, 1, 0, {}};
    const auto active = As<IOleInPlaceActiveObject>(ComPtr<IUnknown>(control));
    if (active->TranslateAccelerator(&event) != S_OK) DispatchMessageW(&event);
}

void Type(IUnknown* control, HWND target, std::wstring_view text) {
    for (const wchar_t character : text) SendKey(control, target, WM_CHAR, character);
}

void Click(HWND window, POINT point) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

}  // namespace vantrel::test
