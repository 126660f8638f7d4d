#include "examples/browser/snapshot.h"

#include <gdiplus.h>

#include "com/control/window.h"
#include "com/handle.h"
#include "com/result.h"
#include "com/scope_exit.h"

namespace browser {
namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

com::GdiObject<HBITMAP> Capture(HWND window) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT area{};
    GetClientRect(window, &area);

    // The window's ordinary context would leave its children out.
    const HDC source = GetDCEx(window, nullptr, DCX_CACHE);
    const com::ScopeExit release([&] { ReleaseDC(window, source); });
    com::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(source, area.right, area.bottom));
    const com::MemoryDc target(CreateCompatibleDC(source));
    if (!SelectObject(target.Get(), bitmap.Get()) ||
        !BitBlt(target.Get(), 0, 0, area.right, area.bottom, source, 0, 0, SRCCOPY)) {
        throw com::Error(E_FAIL);
    }
    return bitmap;
}

void Check(Gdiplus::Status status) {
    if (status != Gdiplus::Ok) throw com::Error(E_FAIL);
}

}  // namespace

void SaveSnapshot(HWND window, const wchar_t* path) {
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Check(Gdiplus::GdiplusStartup(&token, &input, nullptr));
    const com::ScopeExit shutDown([token] { Gdiplus::GdiplusShutdown(token); });

    Check(Gdiplus::Bitmap(Capture(window).Get(), nullptr).Save(path, &kPngEncoder, nullptr));
}

}  // namespace browser
