/*
 * Supplies the lamp page that the dialog tests drive: a property page over a dialog resource, the
 * class factory that makes it, and the registration that leads the selector to it. Each page
 * refers to the LampPagePlugIn that it was made for, which must therefore outlive it. The page
 * reads its settings there as the calls come, except for the notifier version, which is fixed when
 * the page is made. Note records a call in that object and lets the test's onCall decide its
 * result.
 */
#include "plugins/lamp_page.h"

#include <shlwapi.h>

#include "com/dual.h"
#include "com/text.h"
#include "frame/deployment.h"
#include "standins/mshtml/windowed_page.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

constexpr CLSID kLampPageClass{0x7B0C6E52, 0x41D9, 0x4C7A, {0x9E, 0x13, 0x5A, 0x2F, 0x80, 0x6D, 0xC4, 0x37}};
constexpr wchar_t kLampPageProgId[] = L"Lumora.LampPage";

// Answers only the notifier interfaces of the version that the page is to have.
class Notifier : public com::Dual<IPlugInNotifier2, IPlugInNotifier> {
public:
    void* FindInterface(REFIID iid) noexcept {
        // Version 1 answers for IPlugInNotifier, as 1 >= 1, but not for IPlugInNotifier2, as 1 >=
        // 2 fails. Version 0 answers for neither.
        const int needed = iid == IID_IPlugInNotifier2 ? 2 : 1;
        return version_ >= needed ? Dual::FindInterface(iid) : nullptr;
    }

protected:
    int version_ = 0;
};

class LampPage final : public com::Object<LampPage, mshtml_standin::WindowedPage, Notifier> {
public:
    explicit LampPage(LampPagePlugIn& plugIn) : plugIn_(plugIn) { version_ = plugIn.notifierVersion; }
    ~LampPage() { Note("Released"); }

    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override {
        const auto selector = count == 1 ? com::TryAs<ILampPlugInSelector>(objects[0]) : nullptr;
        if (!selector) return E_INVALIDARG;
        // Without keepsSelector the page takes no reference, so it does not keep the selector
        // alive.
        if (plugIn_.keepsSelector) selector_ = selector;
        return Note("SetObjects");
    }

    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override {
        RETURN_IF_FAILED(Note(
            fmt::format("Site({})", Get(ComPtr<IPropertyPageSite>(site), &IPropertyPageSite::GetLocaleID))));
        return plugIn_.keepsSelector ? WindowedPage::SetPageSite(site) : S_OK;
    }

    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override {
        info->size = LampPagePlugIn::kSize;
        // SHStrDupW allocates with the COM task allocator, with which the caller of GetPageInfo
        // frees the title.
        return plugIn_.title.empty() ? S_OK : SHStrDupW(plugIn_.title.c_str(), &info->pszTitle);
    }

    STDMETHODIMP Activate(HWND parent, LPCRECT area, BOOL modal) override {
        RETURN_IF_FAILED(WindowedPage::Activate(parent, area, modal));
        return Note("Activate");
    }

    STDMETHODIMP Show(UINT command) override {
        RETURN_IF_FAILED(WindowedPage::Show(command));
        return Note(command == SW_HIDE ? "Hide" : "Show");
    }

    STDMETHODIMP Deactivate() override {
        // Noted before the window goes, whereas Activate is noted once the window exists, so
        // onCall finds a window both times. A failure here returns before the base class
        // deactivates.
        RETURN_IF_FAILED(Note("Deactivate"));
        return WindowedPage::Deactivate();
    }

    STDMETHODIMP TargetChanged(long available) override { return Note(fmt::format("Target({})", available)); }

    STDMETHODIMP TargetChangedWithSupport(long available, long flags) override {
        ShowTarget();
        return Note(fmt::format("Target({}, {})", available, flags));
    }

    STDMETHODIMP get_HasOwnMessageQueue(long* pVal) override {
        return com::Return(plugIn_.ownMessageQueue, pVal);
    }
    STDMETHODIMP get_HasOwnWindow(long* pVal) override { return com::Return(plugIn_.ownWindow, pVal); }

private:
    HRESULT Note(const std::string& call) {
        // Recorded before onCall runs, because onCall may call back into the selector and cause
        // further calls, which then follow in order.
        plugIn_.calls.push_back(call);
        return plugIn_.onCall ? plugIn_.onCall(call) : S_OK;
    }

    HWND MakeWindow(HWND parent) override {
        plugIn_.window = CreateDialogW(com::ThisModule(), MAKEINTRESOURCEW(IDD_LAMP_PAGE), parent, nullptr);
        // Comes before ShowTarget, which writes through messages_.
        Require(messages_.Attach(plugIn_.window));
        ShowTarget();
        return plugIn_.window;
    }

    void ShowTarget() {
        const bool available = selector_ && Get(selector_, &ILampPlugInSelector::get_TargetAvailable);
        const std::wstring text =
            available ? L"Socket " + Get(selector_, &ILampPlugInSelector::get_SocketType) : L"No luminaire";
        SetDlgItemTextW(messages_.Get(), IDC_TARGET, text.c_str());
    }

    com::MessageResult OnMessage(const MSG& message) {
        constexpr UINT kForwardMessage = 0x037F;
        if (message.message == kForwardMessage) {
            const MSG& offered = *reinterpret_cast<const MSG*>(message.lParam);
            // Non-zero says that the key was taken. && stops at the first mismatch, so only Q is
            // noted.
            return offered.message == WM_KEYDOWN && offered.wParam == 'Q' && SUCCEEDED(Note("Shortcut"));
        }
        // A button click has notification code 0 in the high word, so for it wParam equals the
        // bare control ID.
        if (message.message != WM_COMMAND || message.wParam != IDC_ADD) return std::nullopt;

        const double flux = GetDlgItemInt(message.hwnd, IDC_FLUX, nullptr, FALSE);
        // The lamp is handed over before its selection is announced. Closing comes last because it
        // can tear down this page, and nothing after it uses a member. This needs a page that
        // keeps its selector.
        Require(selector_->AddLampData(MakeLamp({.flux = flux}).Get()));
        Require(selector_->NotifyLampsSelected());
        Require(selector_->CloseWindow());
        return 0;
    }

    LampPagePlugIn& plugIn_;
    ComPtr<ILampPlugInSelector> selector_;
    // Declared last and so destroyed first, while the members that the handler uses still exist.
    com::Window messages_{Identity(), [this](const MSG& message) { return OnMessage(message); }};
};

class LampPageFactory final : public com::Object<LampPageFactory, IClassFactory> {
public:
    explicit LampPageFactory(LampPagePlugIn& plugIn) : plugIn_(plugIn) {}

    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override {
        return com::Make<LampPage>(plugIn_).CopyTo(iid, object);
    }

    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    LampPagePlugIn& plugIn_;
};

}  // namespace

ComPtr<ILampDataModelDb> MakeLamp(const LampValues& values) {
    const auto lamp = Create<ILampDataModelDb>(deployment::kLampDataClass);
    Require(lamp->put_LampDataString1(B(L"Lumora")));
    Require(lamp->put_LampDataNumber3(values.id));
    Require(lamp->put_LampDataNumber4(values.version));
    Require(lamp->put_NrLamps(1));
    Require(lamp->put_Flux(values.flux));
    Require(lamp->put_Load(values.load));
    return lamp;
}

LampPagePlugIn::LampPagePlugIn(std::wstring_view manufacturer)
    : ScopedPlugIn(manufacturer, PDT_LAMPPLUGIN),
      classKey_(HKEY_CLASSES_ROOT, L"CLSID\\" + com::GuidText(kLampPageClass)),
      progIdKey_(HKEY_CLASSES_ROOT, kLampPageProgId) {
    com::RegistryKey progId;
    Require(progId.Create(classKey_.Get(), L"ProgID"));
    Require(progId.WriteString(nullptr, kLampPageProgId));
    Require(NewRegistrator()->RegisterActiveXPlugIn(B(Name()), B(com::GuidText(kLampPageClass))));
    // The class object is registered in this process, so COM needs no server path in the registry.
    // The factory refers to this object, hence the revocation in the destructor.
    Require(CoRegisterClassObject(kLampPageClass, com::Make<LampPageFactory>(*this).Get(),
                                  CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_));
}

LampPagePlugIn::~LampPagePlugIn() {
    // Runs before the registry keys and the base are taken down, so COM hands out no factory for a
    // plug-in that is half gone.
    CoRevokeClassObject(cookie_);
}

}  // namespace vantrel::test
