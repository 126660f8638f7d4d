#include "examples/browser/hosted_control.h"

#include "com/control/control_class.h"
#include "com/control/window.h"
#include "com/object.h"
#include "com/out.h"

namespace browser {
namespace {

// MinGW has no import library for atl.dll, which stays loaded because it owns a window class.
template <class Function>
Function& Atl(const char* name) {
    static const HMODULE atl = LoadLibraryExW(L"atl.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    Function* function = com::FindExport<Function>(atl, name);
    if (!function) throw com::Error(com::LastError());
    return *function;
}

// An IDispatch that also answers for the dispinterface of the events.
class Sink : public com::Implements<IDispatch> {
public:
    void* FindInterface(REFIID iid) noexcept {
        return Implements::FindInterface(iid == events_ ? IID_IDispatch : iid);
    }

protected:
    IID events_{};
};

class Listener final : public com::Object<Listener, Sink> {
public:
    Listener(REFIID events, DISPID event, std::function<void()> handler)
        : event_(event), handler_(std::move(handler)) {
        events_ = events;
    }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return com::Return(0, count); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return com::Guard([&] {
            if (id == event_) handler_();
            return S_OK;
        });
    }

private:
    DISPID event_;
    std::function<void()> handler_;
};

}  // namespace

HWND Host(IUnknown* control, HWND parent, const RECT& area) {
    static const bool registered = Atl<BOOL WINAPI()>("AtlAxWinInit")();
    if (!registered) throw com::Error(E_FAIL);

    const SIZE size = com::SizeOf(area);
    const HWND site = CreateWindowW(L"AtlAxWin", L"", com::kChildWindowStyle, area.left, area.top, size.cx,
                                    size.cy, parent, nullptr, nullptr, nullptr);
    if (!site) throw com::Error(com::LastError());

    ComPtr<IUnknown> container;
    com::ThrowIfFailed(
        Atl<HRESULT WINAPI(IUnknown*, HWND, IUnknown**)>("AtlAxAttachControl")(control, site, &container));
    return site;
}

void Listen(IUnknown* control, REFIID events, DISPID event, std::function<void()> handler) {
    const auto listener = com::Make<Listener>(events, event, std::move(handler));
    DWORD cookie = 0;
    com::ThrowIfFailed(Atl<HRESULT WINAPI(IUnknown*, IUnknown*, const IID*, DWORD*)>("AtlAdvise")(
        control, listener->Identity(), &events, &cookie));
}

}  // namespace browser
