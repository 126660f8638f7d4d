#include "com/control/window.h"

#include <mutex>
#include <set>
#include <string>

#include "com/module.h"
#include "com/result.h"

namespace com {
namespace {

constexpr int kHimetricPerInch = 2540;

// The module's window classes. Windows would keep them after the module is unloaded.
class WindowClasses {
public:
    ~WindowClasses() {
        for (const std::wstring& name : names_) UnregisterClassW(name.c_str(), ThisModule());
    }

    // The name of the class for this base class, which is registered on first use. Throws Error.
    std::wstring NameFor(const wchar_t* baseClass) {
        // Pages and test tools know the standard controls inside ours by these names.
        const std::wstring name = baseClass ? std::wstring(L"ATL:") + baseClass : L"Vantrel:Control";
        const std::scoped_lock lock(mutex_);
        if (names_.contains(name)) return name;

        WNDCLASSW description = baseClass ? SystemClass(baseClass) : PlainClass();
        description.hInstance = ThisModule();
        description.lpszClassName = name.c_str();
        if (!RegisterClassW(&description) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
            throw Error(LastError());
        }
        names_.insert(name);
        return name;
    }

private:
    static WNDCLASSW SystemClass(const wchar_t* name) {
        WNDCLASSW description{};
        if (!GetClassInfoW(nullptr, name, &description)) throw Error(LastError());
        description.style &= ~CS_GLOBALCLASS;
        return description;
    }

    static WNDCLASSW PlainClass() noexcept {
        WNDCLASSW description{};
        description.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
        description.lpfnWndProc = DefWindowProcW;
        description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        return description;
    }

    std::mutex mutex_;
    std::set<std::wstring> names_;
};

SIZE DotsPerInch() noexcept {
    const WindowDc screen;
    return {GetDeviceCaps(screen.Get(), LOGPIXELSX), GetDeviceCaps(screen.Get(), LOGPIXELSY)};
}

}  // namespace

HRESULT Window::Create(HWND parent, const Shape& shape) {
    static WindowClasses classes;
    const SIZE size = SizeOf(shape.area);
    const HWND window = CreateWindowExW(shape.extendedStyle, classes.NameFor(shape.baseClass).c_str(), L"",
                                        shape.style, shape.area.left, shape.area.top, size.cx, size.cy,
                                        parent, reinterpret_cast<HMENU>(shape.id), ThisModule(), nullptr);
    if (!window) return LastError();

    const HRESULT result = Attach(window);
    if (FAILED(result)) DestroyWindow(window);
    return result;
}

HRESULT Window::Attach(HWND window) noexcept {
    Detach();
    // Not SetWindowSubclass, whose window property costs a call into the system for every message.
    inner_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure)));
    if (!inner_) return LastError();
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    window_ = window;
    return S_OK;
}

HWND Window::Detach() noexcept {
    if (window_) SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(inner_));
    return std::exchange(window_, nullptr);
}

void Window::Destroy() noexcept {
    if (window_) DestroyWindow(window_);
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const noexcept {
    return window_ ? SendMessageW(window_, message, wParam, lParam) : 0;
}

SIZE Window::Size() const noexcept {
    RECT area{};
    if (window_) GetWindowRect(window_, &area);
    return SizeOf(area);
}

void Window::Resize(SIZE size, UINT flags) const noexcept {
    if (!window_) return;
    SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
}

void Window::Repaint() const noexcept {
    if (window_) InvalidateRect(window_, nullptr, TRUE);
}

void Window::Enable(bool enabled) const noexcept {
    if (window_) EnableWindow(window_, enabled);
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    Window& that = *reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const WNDPROC inner = that.inner_;
    const ComPtr<IUnknown> alive(that.owner_);
    if (message == WM_NCDESTROY) that.Detach();

    MessageResult result;
    if (that.handler_) {
        Guard([&] {  // a message has no way to report a failure
            result = that.handler_({window, message, wParam, lParam, 0, {}});
            return S_OK;
        });
    }
    return result ? *result : CallWindowProcW(inner, window, message, wParam, lParam);
}

SIZE PixelsToHimetric(SIZE pixels) noexcept {
    const SIZE dots = DotsPerInch();
    return {MulDiv(pixels.cx, kHimetricPerInch, dots.cx), MulDiv(pixels.cy, kHimetricPerInch, dots.cy)};
}

SIZE HimetricToPixels(SIZE himetric) noexcept {
    const SIZE dots = DotsPerInch();
    return {MulDiv(himetric.cx, dots.cx, kHimetricPerInch), MulDiv(himetric.cy, dots.cy, kHimetricPerInch)};
}

}  // namespace com
