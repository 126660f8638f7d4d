/*
 * Describes the default font of a control and converts between pixels, points and the height of an
 * edit field. The resolution is asked of the window's device context on each call.
 */
#include "controls/control_font.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

#include "com/control/window.h"
#include "frame/language_table.h"

namespace vantrel {
namespace {

constexpr int64_t kPointsPerInch = 72;

LOGFONTW DefaultFont() noexcept {
    const Language* language = FindLanguage(LANGIDFROMLCID(GetThreadLocale()));
    LOGFONTW font{};
    font.lfHeight = -13;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = language ? language->characterSet : ANSI_CHARSET;
    std::wstring_view(L"MS Shell Dlg").copy(font.lfFaceName, LF_FACESIZE);
    return font;
}

int64_t PixelsPerInch(HWND window) noexcept {
    // At least 1, because a failed query gives 0 and PixelsToPoints divides by the result.
    return std::max(1, GetDeviceCaps(com::WindowDc(window).Get(), LOGPIXELSY));
}

}  // namespace

ControlFont::ControlFont() noexcept : ControlFont(DefaultFont()) {}

LOGFONTW ControlFont::Description() const noexcept {
    // Stays all zero if there is no font to describe.
    LOGFONTW description{};
    GetObjectW(font_.Get(), sizeof(description), &description);
    return description;
}

long PixelsToPoints(long pixels, HWND window) noexcept {
    // At 96 pixels per inch, -13 gives -936 / 96, which is cut to -9.
    return static_cast<long>(pixels * kPointsPerInch / PixelsPerInch(window));
}

long PointsToPixels(long points, HWND window) noexcept {
    return static_cast<long>(points * PixelsPerInch(window) / kPointsPerInch);
}

int EditHeightFromFont(const ControlFont& font) noexcept {
    // A negative height is that of the characters, a positive one that of their cell.
    const long size = font.Description().lfHeight;
    // A height of -13 gives 14.57 + 8.62 = 23.19, and the 0.5 added below rounds that to 23.
    const double height = size < 0 ? size * -1.120960435 + 8.617940199 : size * 0.991241317 + 8.053156146;
    return static_cast<int>(std::min<double>(height + 0.5, SHRT_MAX));
}

}  // namespace vantrel
