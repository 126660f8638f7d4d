// The stand-in for ADO and ADOX on the Jet provider: their four classes, under their own class ids.

#include "com/server_class.h"
#include "standins/ado/catalog.h"
#include "standins/ado/command.h"
#include "standins/ado/recordset.h"

namespace ado_standin {
namespace {

using com::ServerClass;

constexpr com::Registration kRegistration{.script = 1};

constinit ServerClass classes[] = {
    ServerClass::Of<Connection>(ado::kConnectionClass, kRegistration),
    ServerClass::Of<Command>(ado::kCommandClass, kRegistration),
    ServerClass::Of<Recordset>(ado::kRecordsetClass, kRegistration),
    ServerClass::Of<Catalog>(ado::kCatalogClass, kRegistration),
};

// On Windows, registering or unregistering would take the real ADO away from every program of the machine.
bool IsOnWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

}  // namespace
}  // namespace ado_standin

STDAPI DllCanUnloadNow() {
    return com::IsModuleLocked() ? S_FALSE : S_OK;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** factory) {
    return com::GetClassObject(ado_standin::classes, classId, iid, factory);
}

STDAPI DllRegisterServer() {
    return ado_standin::IsOnWine() ? com::RegisterServer(ado_standin::classes) : E_ACCESSDENIED;
}

STDAPI DllUnregisterServer() {
    return ado_standin::IsOnWine() ? com::UnregisterServer(ado_standin::classes) : E_ACCESSDENIED;
}
