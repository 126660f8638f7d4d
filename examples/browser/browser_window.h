#pragma once

#include "com/control/window.h"
#include "com/scope_exit.h"
#include "examples/browser/catalogue.h"
#include "examples/browser/hosted_control.h"

namespace browser {

// An edit field and a combo box narrow down a list of articles, and the viewer shows the one that is chosen.
class BrowserWindow {
public:
    // Opens the window, whose end posts WM_QUIT. Throws com::Error.
    explicit BrowserWindow(const Catalogue& catalogue);

    // Null once the user has closed it.
    HWND Get() const noexcept { return window_.Get(); }

    // Shows the first article whose number begins so. Throws com::Error, also when there is none.
    void Choose(std::wstring_view articleNo);

private:
    void CreateFrame();
    void HostControls();
    void ListFamilies();
    void ListArticles();
    void ShowChosenArticle();

    com::MessageResult OnMessage(const MSG& message);
    void Paint(HDC dc) const;

    const Catalogue& catalogue_;
    Article article_;
    long articleCount_ = 0;

    ComPtr<IDatabaseEdit> name_ = NewControl<IDatabaseEdit>(CLSID_DatabaseEdit);
    ComPtr<IDatabaseComboBox> families_ = NewControl<IDatabaseComboBox>(CLSID_DatabaseComboBox);
    ComPtr<IDatabaseListBox> articles_ = NewControl<IDatabaseListBox>(CLSID_DatabaseListBox);
    ComPtr<IULDView2> viewer_ = NewControl<IULDView2>(CLSID_ULDView);

    com::Window window_{nullptr, [this](const MSG& message) { return OnMessage(message); }};
    // The controls close with the window, while their handlers still have all of the above.
    com::ScopeExit<std::function<void()>> close_{[this] { window_.Destroy(); }};
};

}  // namespace browser
