// The host's side of the lamp plug-in selector.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "com/dispatch_call.h"
#include "com/object.h"
#include "com/out.h"
#include "frame/lamp_selection_data.h"
#include "plugins/lamp_page.h"
#include "support/assertions.h"
#include "support/collections.h"
#include "support/event_sink.h"
#include "support/objects.h"
#include "support/scoped_registry.h"

namespace vantrel::test {

inline const std::string kLampsChanged = "1";
inline const std::string kWindowClosed = "2";
inline const std::string kLampsSelected = "3";

// What the host gives to SetTarget and to Init.
class HostObject final : public com::Object<HostObject, IDispatch, IGuiContext> {
public:
    long updateFlags = LAMPUPDATE_ADD;
    std::vector<ComPtr<IStaticCollection>> offers;  // of SetNewLampsForContext

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD kind, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO*, UINT*) override;
};

// A selector with a sink for its events. At the end, nothing of the library may be left alive.
class SelectorTest : public testing::Test {
protected:
    using Sink = EventSink<_ILampPlugInSelectorEvents>;
    using Step = std::function<void()>;

    void TearDown() override;

    HRESULT SetTarget(IDispatch* target, long flags = LAMPUPDATE_ADD, const LampSelectionData& criteria = {});

    // Runs `show`, and inside its message loop the steps, each when the thread has nothing left to do. The
    // loop must last until the last step, and end after it.
    static HRESULT DuringLoop(const std::function<HRESULT()>& show, std::vector<Step> steps);

    const ScopedRegistryKey plugInSettings_{HKEY_CURRENT_USER,
                                            LR"(Software\Tessfeld GmbH\Orrelo 2.0\PlugIns)"};
    LampPagePlugIn plugIn_{L"LUMORA"};
    ComPtr<ILampPlugInSelector> selector_ = Create<ILampPlugInSelector>(CLSID_LampPlugInSelector);
    const ComPtr<Sink> events_ = Sink::ConnectTo(selector_);
};

// From here on, the process has the stand-in for "MSHTML.DLL".
void LoadMshtmlStandIn();

std::wstring TextOf(HWND window);
RECT AreaOf(HWND window);  // on the screen

}  // namespace vantrel::test
