#include "support/pixels.h"

#include <gdiplus.h>

#include <algorithm>

#include "com/control/window.h"
#include "com/handle.h"
#include "com/scope_exit.h"
#include "support/objects.h"
#include "support/waiting.h"

namespace vantrel::test {
namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

COLORREF ColorOf(RGBQUAD pixel) {
    return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
}

}  // namespace

Pixels Pixels::OfWindow(HWND window) {
    PumpMessages();
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT area{};
    GetClientRect(window, &area);

    // The window's ordinary context would leave its children out.
    const HDC source = GetDCEx(window, nullptr, DCX_CACHE);
    const com::ScopeExit release([&] { ReleaseDC(window, source); });
    return Drawn(com::SizeOf(area), 0,
                 [&](HDC dc) { BitBlt(dc, 0, 0, area.right, area.bottom, source, 0, 0, SRCCOPY); });
}

Pixels Pixels::Drawn(SIZE size, COLORREF background, const std::function<void(HDC)>& draw) {
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const com::GdiObject<HBITMAP> bitmap(
        CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const com::MemoryDc dc(CreateCompatibleDC(nullptr));
    Require(bitmap && dc ? S_OK : E_OUTOFMEMORY);
    SelectObject(dc.Get(), bitmap.Get());

    auto* first = static_cast<RGBQUAD*>(bits);
    const size_t count = size.cx * size.cy;
    std::fill_n(first, count,
                RGBQUAD{GetBValue(background), GetGValue(background), GetRValue(background), 0});
    draw(dc.Get());
    GdiFlush();

    Pixels result;
    result.size_ = size;
    result.pixels_.assign(first, first + count);
    return result;
}

Pixels Pixels::OfView(IUnknown* control, SIZE size, COLORREF background) {
    const RECT bounds{0, 0, size.cx, size.cy};
    return Drawn(size, background, [&](HDC dc) { Require(OleDraw(control, DVASPECT_CONTENT, dc, &bounds)); });
}

COLORREF Pixels::At(int x, int y) const {
    Require(x >= 0 && x < size_.cx ? S_OK : E_INVALIDARG);
    return ColorOf(pixels_.at(y * size_.cx + x));
}

size_t Pixels::Count(COLORREF color) const {
    return std::ranges::count(pixels_, color, ColorOf);
}

bool Pixels::operator==(const Pixels& other) const {
    return size_.cx == other.size_.cx && std::ranges::equal(pixels_, other.pixels_, {}, ColorOf, ColorOf);
}

void Pixels::SavePng(const std::wstring& path) const {
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Require(Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok ? S_OK : E_FAIL);
    const com::ScopeExit shutDown([token] { Gdiplus::GdiplusShutdown(token); });

    std::vector<RGBQUAD> rows = pixels_;
    Gdiplus::Bitmap bitmap(size_.cx, size_.cy, size_.cx * sizeof(RGBQUAD), PixelFormat32bppRGB,
                           reinterpret_cast<BYTE*>(rows.data()));
    Require(bitmap.Save(path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok ? S_OK : E_FAIL);
}

}  // namespace vantrel::test
