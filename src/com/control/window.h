// The windows of a control: its own, and the standard controls that it holds.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <utility>

namespace com {

// The answer to a window message; none passes the message on.
using MessageResult = std::optional<LRESULT>;

constexpr SIZE SizeOf(const RECT& area) noexcept {
    return {area.right - area.left, area.bottom - area.top};
}

// A child window whose messages go to a handler first. It is a member of a COM object, which it keeps alive
// during each message, since a message may fire an event whose sink releases that object.
class Window {
public:
    // An exception that leaves the handler passes the message on.
    using Handler = std::function<MessageResult(const MSG& message)>;

    struct Shape {
        // The system class that gives the window its behaviour, such as L"ListBox"; null for a plain window.
        const wchar_t* baseClass = nullptr;
        DWORD style = 0;
        DWORD extendedStyle = 0;
        RECT area{};
        int id = 0;
    };

    explicit Window(IUnknown* owner, Handler handler = {}) : owner_(owner), handler_(std::move(handler)) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { Detach(); }

    // The handler sees the messages that follow the creation. The window lives until Destroy, or until its
    // parent goes.
    HRESULT Create(HWND parent, const Shape& shape);

    // Handles the messages of a window that someone else made, and whose GWLP_USERDATA is free.
    HRESULT Attach(HWND window) noexcept;

    // Stops handling the messages, and gives the window up.
    HWND Detach() noexcept;

    void Destroy() noexcept;

    // Null before the window is created and after it is destroyed.
    HWND Get() const noexcept { return window_; }
    explicit operator bool() const noexcept { return window_ != nullptr; }

    // Without a window these do nothing and answer zero.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const noexcept;
    LRESULT Send(UINT message, WPARAM wParam, const auto* data) const noexcept {
        return Send(message, wParam, reinterpret_cast<LPARAM>(data));
    }
    // Straight to the window's own procedure, past the handler, for the many messages of a refill that the
    // handler has no part in.
    LRESULT SendPastHandler(UINT message, WPARAM wParam, const auto* data) const noexcept {
        return window_ ? CallWindowProcW(inner_, window_, message, wParam, reinterpret_cast<LPARAM>(data))
                       : 0;
    }
    SIZE Size() const noexcept;
    void Resize(SIZE size, UINT flags = 0) const noexcept;
    void Repaint() const noexcept;
    void Enable(bool enabled) const noexcept;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    IUnknown* owner_;
    Handler handler_;
    HWND window_ = nullptr;
    WNDPROC inner_ = nullptr;  // gets what the handler passes on
};

// The device context of a window's client area, or of the screen.
class WindowDc {
public:
    explicit WindowDc(HWND window = nullptr) noexcept : window_(window), dc_(GetDC(window)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() { ReleaseDC(window_, dc_); }

    HDC Get() const noexcept { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Between pixels of the screen and hundredths of a millimetre, in which OLE measures.
SIZE PixelsToHimetric(SIZE pixels) noexcept;
SIZE HimetricToPixels(SIZE himetric) noexcept;

}  // namespace com
