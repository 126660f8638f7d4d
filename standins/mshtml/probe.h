// What a test can find out about a page of the stand-in, by way of the page's window.
#pragma once

#include <windows.h>

#include <mshtml.h>

namespace mshtml_standin {

// The window's text is the page's URL, and this property the dialog that its script would see.
inline constexpr wchar_t kDialogProperty[] = L"IHTMLDialog";

inline constexpr SIZE kPageSize{360, 120};

inline IHTMLDialog* DialogOf(HWND window) noexcept {
    return static_cast<IHTMLDialog*>(GetPropW(window, kDialogProperty));
}

}  // namespace mshtml_standin
