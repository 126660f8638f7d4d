#pragma once

#include <windows.h>

#include <ocidl.h>

#include <functional>
#include <string>

#include "com/control/window.h"
#include "com/ptr.h"
#include "idl/vantrel.h"

namespace vantrel {

// The modeless window in which a selector shows a lamp plug-in's property page. It is a member of that
// selector, which it keeps alive during its messages.
//
// The page and the host may call the selector during any call from here, and may close the dialog.
class CLampPlugInDialog {
public:
    // `onClosed` is called when the window is destroyed, by whomever, and the page has been released.
    CLampPlugInDialog(IUnknown* selector, std::function<void()> onClosed);

    // Makes the window, still hidden, unless it exists.
    HRESULT Open(HWND owner);
    void Close() noexcept { window_.Destroy(); }

    // Only one lamp plug-in is shown at a time: this closes the dialogs of the thread's other selectors.
    void CloseOthers() const noexcept;

    // Fits the open dialog round the page. A page without a title gets the manufacturer's name in `language`.
    // A page that refuses to be activated or shown is held all the same, until the dialog closes.
    HRESULT ShowPage(const ComPtr<IPropertyPage>& page, const std::wstring& manufacturer, LANGID language);
    bool HasPage() const noexcept { return page_ != nullptr; }

    bool PageHasOwnMessageQueue() const noexcept { return Ask(&IPlugInNotifier2::get_HasOwnMessageQueue); }

    // Dispatches all the thread's messages until the window is gone or the thread is asked to quit.
    void RunMessageLoop() const noexcept;

    // Tells the page whether there is a target for its lamps.
    void TargetChanged(bool available, long updateFlags) const noexcept;

private:
    com::MessageResult OnMessage(const MSG& message);
    void OnDestroy();
    bool PreTranslateMessage(MSG& message) const noexcept;

    void TakeMargins() noexcept;
    void FitRound(IPropertyPage& page, LANGID language) const;
    void Centre(SIZE size) const noexcept;
    RECT PageArea() const noexcept;
    HRESULT DismissPage() noexcept;

    std::wstring SettingsKey() const;
    void RestoreSize() const;
    void SaveSize() const;

    // False unless the page answers, and with anything but 0.
    bool Ask(HRESULT (STDMETHODCALLTYPE IPlugInNotifier2::*property)(long*)) const noexcept;

    IUnknown* selector_;
    std::function<void()> onClosed_;
    com::Window window_;
    ComPtr<IPropertyPage> page_;
    std::wstring manufacturer_;  // of the page that was shown last
    RECT margins_{};             // between the window's outer edges and the page
};

}  // namespace vantrel
