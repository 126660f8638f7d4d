#pragma once

#include <windows.h>

#include "com/handle.h"

namespace vantrel {

// The font of a data-bound control. Without a handle, which is what a GDI failure leaves, the control shows
// the system font.
class ControlFont {
public:
    // The shell's dialog font, in the character set of the thread's language.
    ControlFont() noexcept;
    explicit ControlFont(const LOGFONTW& description) noexcept : font_(CreateFontIndirectW(&description)) {}

    HFONT Get() const noexcept { return font_.Get(); }
    LOGFONTW Description() const noexcept;

private:
    com::GdiObject<HFONT> font_;
};

// At the resolution of the window, or of the screen for null. Both keep the sign and round toward zero.
long PixelsToPoints(long pixels, HWND window) noexcept;
long PointsToPixels(long points, HWND window) noexcept;

// The height in pixels of a single-line edit field with this font.
int EditHeightFromFont(const ControlFont& font) noexcept;

}  // namespace vantrel
