// A manufacturer's lamp plug-in, as an ActiveX property page.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "idl/luminaire_model.h"
#include "plugins/lamp_page_ids.h"
#include "support/registered_manufacturer.h"
#include "support/scoped_registry.h"

namespace vantrel::test {

// A single lamp of the object model, as a plug-in delivers it.
struct LampValues {
    long id = 1;
    long version = 1;
    double flux = 3000;
    double load = 35;
};

ComPtr<ILampDataModelDb> MakeLamp(const LampValues& values = {});

// Registers the page for a manufacturer and serves its class in this process. The page has a box for a flux
// and a button, which hands a lamp with that flux to the selector and closes the dialog.
class LampPagePlugIn : public ScopedPlugIn {
public:
    static constexpr SIZE kSize{304, 134};

    explicit LampPagePlugIn(std::wstring_view manufacturer);
    ~LampPagePlugIn();

    // How its pages behave.
    std::wstring title = L"Lumora lamps";
    int notifierVersion = 2;  // 0 for a page without IPlugInNotifier
    bool ownMessageQueue = false;
    bool ownWindow = false;
    bool keepsSelector = true;
    std::function<HRESULT(std::string_view call)> onCall;  // a failure becomes that call's result

    // What they were told: "Activate", "Target(1, 3)", ..., and "Released" at their end.
    std::vector<std::string> calls;
    HWND window = nullptr;  // of the page that was activated last

private:
    ScopedRegistryKey classKey_;
    ScopedRegistryKey progIdKey_;
    DWORD cookie_ = 0;
};

}  // namespace vantrel::test
