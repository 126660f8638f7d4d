// Finding the host's plug-in connector in the running object table.
#pragma once

#include "com/ptr.h"

namespace vantrel {

inline constexpr wchar_t kHostConnectorProgId[] = L"Orrelo20.PlugInConnector";

// The object that is registered under the class moniker of `classId`.
HRESULT GetRunningObject(REFCLSID classId, ComPtr<IUnknown>& object) noexcept;
HRESULT GetRunningObjectDispatch(REFCLSID classId, ComPtr<IDispatch>& object) noexcept;

// A connector of the running host; empty when there is none.
class CROTDispatchDriver : public ComPtr<IDispatch> {
public:
    // The connector of the class that kHostConnectorProgId names.
    CROTDispatchDriver() noexcept;
    explicit CROTDispatchDriver(REFCLSID classId) noexcept;

    HRESULT LookupResult() const noexcept { return lookupResult_; }

    // Calls a method with one argument. Without a connector, the result is the failure of the look-up.
    HRESULT InvokeByName(const wchar_t* method, const VARIANT& argument, VARIANT* result) const noexcept;

private:
    HRESULT lookupResult_;
};

}  // namespace vantrel
