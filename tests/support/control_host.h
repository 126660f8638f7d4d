// A container that is not ours: the AtlAxWin of the system's atl.dll.
#pragma once

#include <windows.h>

#include <string_view>

namespace vantrel::test {

// A visible, borderless top-level window that hosts controls. Its end closes and releases them.
class ControlHost {
public:
    explicit ControlHost(SIZE size = {400, 300});
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;
    ~ControlHost();

    HWND Window() const noexcept { return window_; }

    // Activates the control in a new AtlAxWin at `area`, and returns that window. A control that can do
    // without a window of its own gets none.
    HWND Add(IUnknown* control, RECT area);

    // Closes and releases the control of a window that Add returned.
    void Remove(HWND site);

private:
    HWND window_;
};

// The control's own window; null when it has none.
HWND WindowOf(IUnknown* control);

// Does with a keyboard message what a container's message loop does: offers it to the control, and delivers
// it to `target` unless the control has swallowed it.
void SendKey(IUnknown* control, HWND target, UINT message, WPARAM key);

// The same with a WM_CHAR for each character.
void Type(IUnknown* control, HWND target, std::wstring_view text);

// Presses and releases the left mouse button at a point of the window's client area.
void Click(HWND window, POINT point);

}  // namespace vantrel::test
