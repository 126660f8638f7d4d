/*
 * Wraps a standard combo box in a control that passes its notifications on as events. The items
 * are kept in items_, so they can be filled in before there is a window; OnWindowCreated then
 * makes the child and shows them. A choice from the dropped list takes a path of its own:
 * OnChildMessage catches it and OnItemChosen selects, closes and fires in a fixed order, while
 * closingList_ holds back what the combo box reports meanwhile.
 */
#include "controls/database_combo_box.h"

namespace vantrel {
namespace {

// These are the dispatch ids that sinks receive, counted up from 1, so a new event belongs at the
// end.
enum Event : DISPID {
    kDblClk = 1,
    kKillFocus,
    kSelChange,
    kSetFocus,
    kEditChange,
    kEditUpdate,
    kDropDown,
    kCloseUp,
    kSelEndOK,
    kSelEndCancel,
    kKeyPressed,
    kInitComplete,
};

constexpr auto kProperties = com::StockPropertiesAnd({
    {L"FontName", 6},
    {L"FontSizePixel", 7},
    {L"FontSizePoint", 8},
    {L"FontWeight", 9},
    {L"ComboBoxType", 10},
    {L"MaxTextLength", 20},
    {L"AllowedChars", 21},
});

constexpr com::ControlClass kClass{.id = CLSID_DatabaseComboBox,
                                   .events = &DIID__IDatabaseComboBoxEvents,
                                   .properties = kProperties,
                                   .windowStyle = WS_CHILD,
                                   .windowedOnly = true};

// Where a third value is given, the child is sent that message and its answer, here the selected
// index, goes out with the event.
constexpr ChildKind::Notification kNotifications[] = {
    {CBN_SELCHANGE, kSelChange, CB_GETCURSEL},
    {CBN_DBLCLK, kDblClk, CB_GETCURSEL},
    {CBN_SETFOCUS, kSetFocus},
    {CBN_KILLFOCUS, kKillFocus},
    {CBN_EDITCHANGE, kEditChange},
    {CBN_EDITUPDATE, kEditUpdate},
    {CBN_DROPDOWN, kDropDown},
    {CBN_CLOSEUP, kCloseUp},
    {CBN_SELENDOK, kSelEndOK},
    {CBN_SELENDCANCEL, kSelEndCancel},
};

constexpr WPARAM kOwnKeys[] = {VK_BACK, VK_F4};

constexpr ChildKind kKind{.windowClass = L"ComboBox",
                          .id = 101,
                          .notifications = kNotifications,
                          .keyPressed = kKeyPressed,
                          .initComplete = kInitComplete,
                          .colorMessage = WM_CTLCOLOREDIT,
                          .ownKeys = kOwnKeys};

// The control id that a combo box gives its list.
constexpr WORD kListId = 1000;

}  // namespace

const com::ControlClass& CDatabaseComboBox::Class() const noexcept {
    return kClass;
}

const ChildKind& CDatabaseComboBox::Kind() const noexcept {
    return kKind;
}

STDMETHODIMP CDatabaseComboBox::put_ItemData(long lIndex, long newVal) {
    items_.SetData(lIndex, newVal);  // unlike the list box, it lets a bad index pass
    return S_OK;
}

STDMETHODIMP CDatabaseComboBox::get_ComboBoxType(long* pVal) {
    return com::Return(type_, pVal);
}

STDMETHODIMP CDatabaseComboBox::put_ComboBoxType(long newVal) {
    // The child's style is chosen from this in OnWindowCreated, so a later change does not restyle
    // an existing child, though HasEditField follows it at once.
    type_ = newVal;
    return S_OK;
}

STDMETHODIMP CDatabaseComboBox::get_Text(BSTR* pVal) {
    // Room for 999 characters and the terminator; longer text is cut. Without a child the answer
    // is empty.
    wchar_t text[1000] = L"";
    if (Child()) GetWindowTextW(Child().Get(), text, std::size(text));
    return com::Return(text, pVal);
}

STDMETHODIMP CDatabaseComboBox::put_Text(BSTR newVal) {
    // A drop-down list has no field to write to, so text for it is ignored without an error. Empty
    // text goes on to SetText, which refuses it.
    if (!HasEditField() && !com::View(newVal).empty()) return S_OK;
    return SetText(DISPID_TEXT, newVal);
}

HRESULT CDatabaseComboBox::SetText(DISPID property, BSTR text) noexcept {
    if (com::View(text).empty()) return E_INVALIDARG;
    return ChangeProperty(property, [this, text] {
        // Nothing is stored here, so text that is set before the child exists is lost.
        if (!Child()) return false;
        SetWindowTextW(Child().Get(), text);
        return true;
    });
}

HRESULT CDatabaseComboBox::OnWindowCreated() {
    constexpr DWORD kStyle =
        WS_VSCROLL | WS_HSCROLL | CBS_NOINTEGRALHEIGHT | CBS_HASSTRINGS | CBS_AUTOHSCROLL;
    const LONG width = OwnWindow().Size().cx;
    // For a combo box the height includes the dropped list: a control 120 pixels wide gets a child
    // of 120 by 240. A child made later reuses the first size.
    if (!childSize_) childSize_ = SIZE{width, 2 * width};
    RETURN_IF_FAILED(CreateChild(kStyle | (HasEditField() ? CBS_DROPDOWN : CBS_DROPDOWNLIST), *childSize_));

    if (HasEditField()) {
        // The edit field is the combo box's own child window. Attaching to it routes its messages
        // through OnEditFieldMessage.
        if (const HWND field = GetTopWindow(Child().Get())) RETURN_IF_FAILED(editField_.Attach(field));
        ApplyTextLimit();
    }
    ShrinkToChild();
    // Items that were added before the window existed reach the child here, and InitComplete
    // fires. An empty list fires nothing.
    if (items_.Count() > 0) ShowItems();
    return S_OK;
}

void CDatabaseComboBox::OnPlace(RECT position, RECT clip) noexcept {
    if (!Child()) return Control::OnPlace(position, clip);
    // The window reports its closed size, which replaces the size that the container asks for;
    // only the container's top left corner counts.
    const SIZE closed = Child().Size();
    Control::OnPlace({position.left, position.top, position.left + closed.cx, position.top + closed.cy},
                     clip);
    // Gives back the full height, without which the list would have no room to drop.
    Child().Resize(*childSize_);
}

com::MessageResult CDatabaseComboBox::OnMessage(const MSG& message) {
    // Drops the notifications that CB_SHOWDROPDOWN causes while OnItemChosen is closing the list,
    // before the base class can fire them.
    if (closingList_ && message.message == WM_COMMAND) return 0;
    return CDatabaseControlBase::OnMessage(message);
}

com::MessageResult CDatabaseComboBox::OnChildMessage(const MSG& message) {
    if (message.message == WM_CTLCOLORLISTBOX || message.message == WM_CTLCOLOREDIT)
        return ApplyColors(message);
    // The dropped list reports to the combo box, not to this control's window, so its selection
    // change is caught among the child's messages. Answering it with 0 keeps the combo box from
    // handling it as well.
    if (message.message != WM_COMMAND || message.wParam != MAKEWPARAM(kListId, LBN_SELCHANGE))
        return std::nullopt;
    OnItemChosen(reinterpret_cast<HWND>(message.lParam));
    return 0;
}

// In place of the combo box's own handling, which fires before its text follows the selection.
void CDatabaseComboBox::OnItemChosen(HWND list) noexcept {
    if (IsWindow(list)) Child().Send(CB_SETCURSEL, SendMessageW(list, LB_GETCURSEL, 0, 0));
    // Read before the events, since a sink may change the selection while it handles one of them.
    const long chosen = items_.Selection();

    // Closed like this, the combo box reports a cancelled choice, which is not for the sinks to hear.
    closingList_ = true;
    Child().Send(CB_SHOWDROPDOWN, FALSE);
    closingList_ = false;

    Fire(kSelEndOK);
    Fire(kCloseUp);
    FireWith(kSelChange, chosen);
}

// Keeps the combo box from selecting the whole text whenever it is resized or gets the focus.
com::MessageResult CDatabaseComboBox::OnEditFieldMessage(const MSG& message) const noexcept {
    return message.message == EM_SETSEL ? com::MessageResult(0) : std::nullopt;
}

}  // namespace vantrel
