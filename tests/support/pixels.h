#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace vantrel::test {

// A picture to look at, pixel by pixel or as a file.
class Pixels {
public:
    // What the window's client area shows on the screen, with its children, after they have all been painted.
    static Pixels OfWindow(HWND window);

    // What `draw` puts on a surface of the background colour.
    static Pixels Drawn(SIZE size, COLORREF background, const std::function<void(HDC)>& draw);

    // What the control's IViewObject draws when it is given the whole surface.
    static Pixels OfView(IUnknown* control, SIZE size, COLORREF background);

    SIZE Size() const noexcept { return size_; }
    COLORREF At(int x, int y) const;
    size_t Count(COLORREF color) const;

    bool operator==(const Pixels& other) const;

    void SavePng(const std::wstring& path) const;

private:
    SIZE size_{};
    std::vector<RGBQUAD> pixels_;  // by rows, from the top
};

}  // namespace vantrel::test
