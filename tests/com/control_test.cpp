// What no data-bound control shows of the control layer: drawing, and life without a window.

#include "com/control/control.h"

#include "support/assertions.h"
#include "support/control_host.h"
#include "support/objects.h"
#include "support/pixels.h"

namespace vantrel::test {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Paints its left half red, and answers a click with 7.
class Flag final : public com::Object<Flag, com::Control> {
public:
    explicit Flag(bool windowedOnly) : class_{.id = CLSID_NULL, .windowedOnly = windowedOnly} {}

private:
    const com::ControlClass& Class() const noexcept override { return class_; }

    void OnDraw(HDC dc, const RECT& bounds) override {
        const RECT half{bounds.left, bounds.top, (bounds.left + bounds.right) / 2, bounds.bottom};
        FillRect(dc, &half, com::GdiObject<HBRUSH>(CreateSolidBrush(kRed)).Get());
    }

    com::MessageResult OnMessage(const MSG& message) override {
        return message.message == WM_LBUTTONDOWN ? 7 : Control::OnMessage(message);
    }

    com::ControlClass class_;
};

TEST(Control, IsDrawnAndGetsMessagesWithAndWithoutAWindow) {
    for (const bool windowed : {false, true}) {
        SCOPED_TRACE(windowed);
        const auto flag = com::Make<Flag>(windowed);
        ControlHost host;
        const HWND site = host.Add(flag->Identity(), {10, 10, 110, 50});
        const HWND window = WindowOf(flag->Identity());
        EXPECT_EQ(window != nullptr, windowed);

        const Pixels pixels = Pixels::OfWindow(host.Window());
        EXPECT_EQ(pixels.Count(kRed), 50u * 40);
        EXPECT_EQ(pixels.At(10, 10), kRed);

        LRESULT result = 0;
        if (windowed) {
            result = SendMessageW(window, WM_LBUTTONDOWN, 0, 0);
        } else {
            EXPECT_HR(flag->OnWindowMessage(WM_RBUTTONDOWN, 0, 0, &result), S_FALSE);
            EXPECT_OK(flag->OnWindowMessage(WM_LBUTTONDOWN, 0, 0, &result));
        }
        EXPECT_EQ(result, 7);

        host.Remove(site);
        EXPECT_EQ(WindowOf(flag->Identity()), nullptr);
    }
    EXPECT_FALSE(com::IsModuleLocked());
}

TEST(Control, HandsOutItsPictureWhileInactive) {
    const auto flag = com::Make<Flag>(false);
    EXPECT_EQ(Pixels::OfView(flag->Identity(), {20, 10}, kBlue).Count(kRed), 100u);

    FORMATETC format{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium;
    EXPECT_HR(flag->GetData(&format, &medium), DV_E_FORMATETC);
    format.tymed = TYMED_MFPICT;
    ASSERT_OK(flag->GetData(&format, &medium));
    const METAFILEPICT picture = *static_cast<METAFILEPICT*>(GlobalLock(medium.hMetaFilePict));
    GlobalUnlock(medium.hMetaFilePict);
    const Pixels played = Pixels::Drawn({20, 10}, kBlue, [&](HDC dc) {
        SetMapMode(dc, picture.mm);
        SetViewportExtEx(dc, 20, 10, nullptr);
        PlayMetaFile(dc, picture.hMF);
    });
    ReleaseStgMedium(&medium);
    EXPECT_EQ(picture.xExt, 5080);
    EXPECT_EQ(played.Count(kRed), 100u);
}

}  // namespace
}  // namespace vantrel::test
