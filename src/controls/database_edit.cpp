/*
 * Wraps a standard edit control whose text has two homes. While there is a child, its window holds
 * the current text; otherwise text_ does. SetText and InitFromQuery store the text and pass it to
 * the child if there is one, OnWindowCreated shows stored text in a new child, and OnChildMessage
 * saves the text when the child is destroyed.
 */
#include "controls/database_edit.h"

#include "controls/item_text.h"

namespace vantrel {
namespace {

enum Event : DISPID { kKillFocus = 1, kSetFocus, kEditChange, kEditUpdate, kKeyPressed, kInitComplete };

constexpr auto kProperties = com::StockPropertiesAnd({
    {L"FontName", 6},
    {L"FontSizePixel", 7},
    {L"FontSizePoint", 8},
    {L"FontWeight", 9},
    {L"EditType", 10},
    {L"MaxTextLength", 12},
    {L"AllowedChars", 13},
});

constexpr com::ControlClass kClass{.id = CLSID_DatabaseEdit,
                                   .events = &DIID__IDatabaseEditEvents,
                                   .properties = kProperties,
                                   .windowedOnly = true};

constexpr ChildKind::Notification kNotifications[] = {
    {EN_SETFOCUS, kSetFocus},
    {EN_KILLFOCUS, kKillFocus},
    {EN_CHANGE, kEditChange},
    {EN_UPDATE, kEditUpdate},
};

constexpr WPARAM kOwnKeys[] = {VK_BACK};

constexpr ChildKind kKind{.windowClass = L"Edit",
                          .id = 102,
                          .notifications = kNotifications,
                          .keyPressed = kKeyPressed,
                          .initComplete = kInitComplete,
                          .colorMessage = WM_CTLCOLOREDIT,
                          .ownKeys = kOwnKeys};

}  // namespace

STDMETHODIMP CDatabaseEditBase::get_Text(BSTR* pVal) {
    // With a child, text_ may be out of date, because typing changes the window alone.
    if (!Child()) return com::Return(text_, pVal);
    return com::Guard([&] { return com::Return(ShownText(), pVal); });
}

std::wstring CDatabaseEditBase::ShownText() const {
    // One more than the length, for the terminator that GetWindowTextW writes. It returns the
    // count without it, so "abc" needs a buffer of 4 and is resized to 3.
    std::wstring text(GetWindowTextLengthW(Child().Get()) + 1, L'\0');
    text.resize(GetWindowTextW(Child().Get(), text.data(), text.size()));
    return text;
}

com::MessageResult CDatabaseEditBase::OnChildMessage(const MSG& message) {
    // The window still has its text at WM_DESTROY. The message is then left to the edit control.
    if (message.message == WM_DESTROY) text_ = ShownText();
    return std::nullopt;
}

HRESULT CDatabaseEditBase::SetText(DISPID property, BSTR text) noexcept {
    return ChangeProperty(property, [this, text] {
        text_ = com::View(text);
        if (!Child()) return false;
        SetWindowTextW(Child().Get(), com::View(text).data());
        return true;
    });
}

STDMETHODIMP CDatabaseEditBase::InitFromQuery(IDispatch* pQuery, VARIANT varFields) {
    return com::Guard([&] {
        RecordSource source;
        RETURN_IF_FAILED(source.Open(pQuery, varFields));
        // A query without records clears the text instead of keeping the old one.
        text_ = source.HasRecord() ? source.BuildItemText(fieldSeparator_) : L"";
        ApplyText();
        return S_OK;
    });
}

void CDatabaseEditBase::ApplyText() noexcept {
    if (!Child()) return;
    // Setting the text makes the edit control send notifications, and a sink may release the
    // control in any of these events.
    const auto alive = KeepAlive();
    SetWindowTextW(Child().Get(), text_.c_str());
    FireWith(kInitComplete, 1);
}

const com::ControlClass& CDatabaseEdit::Class() const noexcept {
    return kClass;
}

const ChildKind& CDatabaseEdit::Kind() const noexcept {
    return kKind;
}

STDMETHODIMP CDatabaseEdit::get_EditType(long* pVal) {
    return com::Return(type_, pVal);
}

STDMETHODIMP CDatabaseEdit::put_EditType(long newVal) {
    // Takes effect when the next child is made; an existing one keeps its style.
    type_ = newVal;
    return S_OK;
}

HRESULT CDatabaseEdit::OnWindowCreated() {
    const bool multiline = type_ & EDIT_MULTILINE;
    DWORD style = multiline ? WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL;
    if (type_ & EDIT_READONLY) style |= ES_READONLY;
    SIZE size = OwnWindow().Size();
    // A single line ignores the height that the container gave: the default font, with a height of
    // -13, makes it 23 pixels.
    if (!multiline) size.cy = EditHeightFromFont(Font());

    RETURN_IF_FAILED(CreateChild(style, size));
    ApplyTextLimit();
    ShrinkToChild();
    // With no stored text, InitComplete does not fire here.
    if (HasStoredText()) ApplyText();
    return S_OK;
}

// The field itself keeps the size with which it was made.
void CDatabaseEdit::OnPlace(RECT position, RECT clip) noexcept {
    // Asks the window for its style, because type_ may have been changed since the child was made.
    if (Child() && !(GetWindowLongW(Child().Get(), GWL_STYLE) & ES_MULTILINE)) {
        const int height = EditHeightFromFont(Font());
        position.bottom = position.top + height;
        clip.bottom = position.bottom;
    }
    Control::OnPlace(position, clip);
}

}  // namespace vantrel
