#include "plugins/lamp_plug_in_dialog.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "com/handle.h"
#include "com/result.h"
#include "frame/host_settings.h"
#include "frame/resource_ids.h"
#include "frame/resource_module.h"
#include "registration/manufacturer_info.h"

namespace vantrel {
namespace {

// Marks the dialogs of all selectors; its value is the selector.
constexpr wchar_t kSelectorProperty[] = L"Orrelo LampPlugIn Dialog";

// WM_FORWARDMSG: offers the MSG in lParam to a window, which answers 1 when it has used it.
constexpr UINT kForwardMessage = 0x037F;

constexpr UINT kLastKeyMessage = 0x0108;

bool IsInput(UINT message) noexcept {
    return (message >= WM_KEYFIRST && message <= kLastKeyMessage) ||
           (message >= WM_MOUSEFIRST && message <= WM_XBUTTONDBLCLK);
}

RECT OuterArea(HWND window) noexcept {
    RECT area{};
    GetWindowRect(window, &area);
    return area;
}

// The Tab key enters a child dialog only when that has WS_EX_CONTROLPARENT, which few pages think of.
void LetNavigationEnter(HWND page) noexcept {
    wchar_t className[16] = L"";
    GetClassNameW(page, className, std::size(className));
    if (std::wstring_view(className) == L"#32770")
        SetWindowLongW(page, GWL_EXSTYLE, GetWindowLongW(page, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
}

INT_PTR CALLBACK DefaultDialogProcedure(HWND, UINT message, WPARAM, LPARAM) noexcept {
    return message == WM_INITDIALOG;
}

BOOL CALLBACK CloseUnlessOf(HWND window, LPARAM selector) noexcept {
    const auto owner = reinterpret_cast<LPARAM>(GetPropW(window, kSelectorProperty));
    if (owner != 0 && owner != selector) DestroyWindow(window);  // Windows refuses those of other threads
    return TRUE;
}

}  // namespace

CLampPlugInDialog::CLampPlugInDialog(IUnknown* selector, std::function<void()> onClosed)
    : selector_(selector),
      onClosed_(std::move(onClosed)),
      window_(selector, [this](const MSG& message) { return OnMessage(message); }) {}

HRESULT CLampPlugInDialog::Open(HWND owner) {
    if (window_) return S_OK;
    const HINSTANCE resources = EnsureResourceModule(GetUILanguage());
    if (!resources) return com::FromWin32(ERROR_MOD_NOT_FOUND);

    com::Unique<HWND, DestroyWindow> dialog(
        CreateDialogW(resources, MAKEINTRESOURCEW(IDD_LAMP_PLUGIN), owner, DefaultDialogProcedure));
    if (!dialog) return com::LastError();
    RETURN_IF_FAILED(window_.Attach(dialog.Get()));
    SetPropW(dialog.Detach(), kSelectorProperty, selector_);

    TakeMargins();
    RestoreSize();
    return S_OK;
}

void CLampPlugInDialog::CloseOthers() const noexcept {
    EnumWindows(CloseUnlessOf, reinterpret_cast<LPARAM>(selector_));
}

HRESULT CLampPlugInDialog::ShowPage(const ComPtr<IPropertyPage>& page, const std::wstring& manufacturer,
                                    LANGID language) {
    manufacturer_ = manufacturer;
    FitRound(*page.Get(), language);
    RETURN_IF_FAILED(DismissPage());
    if (!window_) return E_FAIL;

    page_ = page;
    const RECT area = PageArea();
    RETURN_IF_FAILED(page->Activate(window_.Get(), &area, TRUE));
    if (!window_) return S_OK;  // the page has done its work at once

    LetNavigationEnter(GetWindow(window_.Get(), GW_CHILD));
    const bool hasOwnWindow = Ask(&IPlugInNotifier2::get_HasOwnWindow);
    ShowWindow(window_.Get(), hasOwnWindow ? SW_HIDE : SW_SHOW);
    RETURN_IF_FAILED(page->Show(SW_SHOW));
    return S_OK;
}

void CLampPlugInDialog::RunMessageLoop() const noexcept {
    // A dialog that is opened when this one has closed has a loop of its own, if it wants one.
    const HWND dialog = window_.Get();
    while (dialog && window_.Get() == dialog) {
        MSG message;
        const BOOL received = GetMessageW(&message, nullptr, 0, 0);
        if (received == 0) PostQuitMessage(message.wParam);  // it is meant for the host's loop
        if (received <= 0) return;
        if (PreTranslateMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void CLampPlugInDialog::TargetChanged(bool available, long updateFlags) const noexcept {
    // The page's answer changes nothing.
    if (const auto page2 = com::TryAs<IPlugInNotifier2>(page_.Get())) {
        page2->TargetChangedWithSupport(available, updateFlags);
    } else if (const auto page = com::TryAs<IPlugInNotifier>(page_.Get())) {
        page->TargetChanged(available);
    }
}

com::MessageResult CLampPlugInDialog::OnMessage(const MSG& message) {
    switch (message.message) {
        case WM_CLOSE: Close(); return 0;
        case WM_DESTROY: OnDestroy(); return 0;
        case WM_SIZE: SaveSize(); return 0;
        default: return std::nullopt;
    }
}

void CLampPlugInDialog::OnDestroy() {
    // The window is given up first: the page or a sink may now close the dialog again, or open a new one.
    RemovePropW(window_.Detach(), kSelectorProperty);
    if (const auto page = std::exchange(page_, nullptr)) page->Deactivate();  // it goes whatever it answers
    onClosed_();

    // GetMessage handles a message that another thread sends without returning, and the loop would sleep on.
    PostMessageW(nullptr, WM_NULL, 0, 0);
}

bool CLampPlugInDialog::PreTranslateMessage(MSG& message) const noexcept {
    if (!window_ || !IsInput(message.message)) return false;
    const HWND dialog = window_.Get();

    HWND focus = GetFocus();
    while (IsChild(dialog, focus) && GetParent(focus) != dialog) focus = GetParent(focus);
    if (focus && SendMessageW(focus, kForwardMessage, 0, reinterpret_cast<LPARAM>(&message)) == 1)
        return true;
    return IsDialogMessageW(dialog, &message);
}

void CLampPlugInDialog::TakeMargins() noexcept {
    const HWND placeholder = GetDlgItem(window_.Get(), IDC_PAGE_AREA);
    const RECT inner = OuterArea(placeholder);
    const RECT outer = OuterArea(window_.Get());
    margins_ = {inner.left - outer.left, inner.top - outer.top, outer.right - inner.right,
                outer.bottom - inner.bottom};
    DestroyWindow(placeholder);
}

void CLampPlugInDialog::FitRound(IPropertyPage& page, LANGID language) const {
    PROPPAGEINFO info{};
    info.cb = sizeof info;
    page.GetPageInfo(&info);  // a page that does not tell has neither a title nor a size
    using Text = com::TaskMemory<LPOLESTR>;
    const Text title(info.pszTitle), description(info.pszDocString), helpFile(info.pszHelpFile);

    const std::wstring caption = title ? title.Get() : GetManufacturerDisplayName(manufacturer_, language);
    SetWindowTextW(window_.Get(), caption.c_str());
    Centre({margins_.left + info.size.cx + margins_.right, margins_.top + info.size.cy + margins_.bottom});
}

void CLampPlugInDialog::Centre(SIZE size) const noexcept {
    MoveWindow(window_.Get(), (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2, size.cx, size.cy, TRUE);
}

RECT CLampPlugInDialog::PageArea() const noexcept {
    const RECT outer = OuterArea(window_.Get());
    RECT area{outer.left + margins_.left, outer.top + margins_.top, outer.right - margins_.right,
              outer.bottom - margins_.bottom};
    MapWindowPoints(HWND_DESKTOP, window_.Get(), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

// The selector refuses a second page, but one can come in while the first is being asked about itself.
HRESULT CLampPlugInDialog::DismissPage() noexcept {
    if (const ComPtr<IPropertyPage> page = page_) {
        RETURN_IF_FAILED(page->Show(SW_HIDE));
        RETURN_IF_FAILED(page->Deactivate());
        page_.Reset();
    }
    return S_OK;
}

std::wstring CLampPlugInDialog::SettingsKey() const {
    return L"PlugIns\\" + manufacturer_ + L"\\LampPlugIn";
}

void CLampPlugInDialog::RestoreSize() const {
    const LONG width = ReadHostSettingDword(L"Width", SettingsKey(), 0);
    const LONG height = ReadHostSettingDword(L"Height", SettingsKey(), 0);
    if (width != 0 && height != 0) Centre({width, height});
}

void CLampPlugInDialog::SaveSize() const {
    const SIZE size = window_.Size();
    const com::RegistryKey settings = OpenHostSettingsKey(SettingsKey());
    // A size that cannot be written is only forgotten.
    settings.WriteDword(L"Height", size.cy);
    settings.WriteDword(L"Width", size.cx);
}

bool CLampPlugInDialog::Ask(HRESULT (STDMETHODCALLTYPE IPlugInNotifier2::*property)(long*)) const noexcept {
    const auto page = com::TryAs<IPlugInNotifier2>(page_.Get());
    long answer = 0;
    return page && SUCCEEDED((page.Get()->*property)(&answer)) && answer != 0;
}

}  // namespace vantrel
