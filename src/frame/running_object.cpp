/*
 * Looks up a running object by its class moniker and calls it through IDispatch. A driver does the
 * look-up once, on construction, and keeps its result for later calls.
 */
#include "frame/running_object.h"

#include "com/dispatch_call.h"
#include "com/result.h"

namespace vantrel {

HRESULT GetRunningObject(REFCLSID classId, ComPtr<IUnknown>& object) noexcept {
    ComPtr<IRunningObjectTable> table;
    ComPtr<IMoniker> moniker;
    RETURN_IF_FAILED(GetRunningObjectTable(0, &table));
    RETURN_IF_FAILED(CreateClassMoniker(classId, &moniker));
    const HRESULT result = table->GetObject(moniker.Get(), &object);
    // S_FALSE would pass RETURN_IF_FAILED as a success without an object, so it becomes a failure
    // here.
    return result == S_FALSE ? com::FromWin32(ERROR_NOT_FOUND) : result;
}

HRESULT GetRunningObjectDispatch(REFCLSID classId, ComPtr<IDispatch>& object) noexcept {
    ComPtr<IUnknown> running;
    RETURN_IF_FAILED(GetRunningObject(classId, running));
    return running ? running.As(&object) : E_FAIL;
}

CROTDispatchDriver::CROTDispatchDriver() noexcept {
    CLSID classId;
    lookupResult_ = CLSIDFromProgID(kHostConnectorProgId, &classId);
    // The driver is itself the ComPtr that the look-up fills.
    if (SUCCEEDED(lookupResult_)) lookupResult_ = GetRunningObjectDispatch(classId, *this);
}

// The base is constructed before lookupResult_, so the look-up can already fill it here.
CROTDispatchDriver::CROTDispatchDriver(REFCLSID classId) noexcept
    : lookupResult_(GetRunningObjectDispatch(classId, *this)) {}

HRESULT CROTDispatchDriver::InvokeByName(const wchar_t* method, const VARIANT& argument,
                                         VARIANT* result) const noexcept {
    RETURN_IF_FAILED(lookupResult_);
    return com::CallMethod(Get(), method, {argument}, result);
}

}  // namespace vantrel
