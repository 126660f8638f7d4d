#include "controls/database_list_box.h"

#include "com/variant_array.h"

namespace vantrel {
namespace {

enum Event : DISPID {
    kDblClk = 1,
    kKillFocus,
    kSelCancel,
    kSelChange,
    kSetFocus,
    kKeyPressed,
    kInitComplete
};

constexpr auto kProperties = com::StockPropertiesAnd({
    {L"FontName", 7},
    {L"FontSizePixel", 8},
    {L"FontSizePoint", 9},
    {L"FontWeight", 10},
    {L"UseTabStops", 11},
});

constexpr com::ControlClass kClass{.id = CLSID_DatabaseListBox,
                                   .events = &DIID__IDatabaseListBoxEvents,
                                   .properties = kProperties,
                                   .windowedOnly = true};

constexpr ChildKind::Notification kNotifications[] = {
    {LBN_DBLCLK, kDblClk, LB_GETCURSEL},       {LBN_KILLFOCUS, kKillFocus}, {LBN_SELCANCEL, kSelCancel},
    {LBN_SELCHANGE, kSelChange, LB_GETCURSEL}, {LBN_SETFOCUS, kSetFocus},
};

constexpr ChildKind kKind{.windowClass = L"ListBox",
                          .id = 100,
                          .notifications = kNotifications,
                          .keyPressed = kKeyPressed,
                          .initComplete = kInitComplete,
                          .colorMessage = WM_CTLCOLORLISTBOX};

}  // namespace

const com::ControlClass& CDatabaseListBox::Class() const noexcept {
    return kClass;
}

const ChildKind& CDatabaseListBox::Kind() const noexcept {
    return kKind;
}

STDMETHODIMP CDatabaseListBox::put_ItemData(long lIndex, long newVal) {
    return items_.SetData(lIndex, newVal) ? S_OK : E_INVALIDARG;
}

STDMETHODIMP CDatabaseListBox::put_TabStops(VARIANT newVal) {
    if (!Child() || !useTabStops_) return S_OK;
    return com::Guard([&] {
        std::vector<long> stops;
        RETURN_IF_FAILED(com::VariantArrayToLongs(newVal, stops));

        // From pixels to quarters of a character. Pages have chosen their stops for the characters of the
        // context's own font, not of the control's.
        TEXTMETRICW metrics{};
        GetTextMetricsW(com::WindowDc(Child().Get()).Get(), &metrics);
        for (long& stop : stops) stop = MulDiv(stop, 4, metrics.tmAveCharWidth);
        Child().Send(LB_SETTABSTOPS, stops.size(), stops.data());
        Child().Repaint();
        return S_OK;
    });
}

STDMETHODIMP CDatabaseListBox::get_UseTabStops(VARIANT_BOOL* pVal) {
    return com::Return(useTabStops_, pVal);
}

STDMETHODIMP CDatabaseListBox::put_UseTabStops(VARIANT_BOOL newVal) {
    useTabStops_ = newVal;
    fieldSeparator_ = newVal ? L'\t' : L' ';
    return S_OK;
}

HRESULT CDatabaseListBox::OnWindowCreated() {
    constexpr DWORD kStyle = WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY;
    RETURN_IF_FAILED(CreateChild(kStyle | (useTabStops_ ? LBS_USETABSTOPS : 0), OwnWindow().Size()));
    if (items_.Count() > 0) ShowItems();
    return S_OK;
}

void CDatabaseListBox::OnPlace(RECT position, RECT clip) noexcept {
    Control::OnPlace(position, clip);
    Child().Resize(com::SizeOf(position));
}

std::optional<HRESULT> CDatabaseListBox::OnCharacter(WPARAM character) noexcept {
    FireWith(kKeyPressed, character);
    return S_FALSE;
}

}  // namespace vantrel
