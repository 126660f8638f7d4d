// The DLL's entry point, its four exports, and the table of classes that they serve.

#include "com/module.h"
#include "com/server_class.h"
#include "controls/database_combo_box.h"
#include "controls/database_edit.h"
#include "controls/database_list_box.h"
#include "database/database.h"
#include "database/std_query.h"
#include "luminaire/uld_creator.h"
#include "luminaire/update/sld_helper.h"
#include "luminaire/viewer/uld_view.h"
#include "plugins/html_property_page.h"
#include "plugins/lamp_plug_in_selector.h"
#include "plugins/plug_in_helper.h"
#include "registration/plug_in_registrator.h"
#include "server/script_ids.h"

namespace vantrel {
namespace {

using com::ServerClass;

// In the order in which they are registered.
constinit ServerClass ObjectMap[] = {
    ServerClass::Of<CDatabase>(CLSID_Database, {.script = IDR_DATABASE, .safe = true}),
    ServerClass::Of<CPlugInRegistrator>(CLSID_PlugInRegistrator,
                                        {.script = IDR_PLUGIN_REGISTRATOR, .safe = true}),
    ServerClass::Of<CStdQuery>(CLSID_StdQuery, {.script = IDR_STD_QUERY, .safe = true}),
    ServerClass::Of<CULDCreator>(CLSID_ULDCreator, {.script = IDR_ULD_CREATOR, .safe = true}),
    ServerClass::Of<CULDView>(CLSID_ULDView, {.script = IDR_ULD_VIEW, .safe = true}),
    ServerClass::Of<CDatabaseListBox>(CLSID_DatabaseListBox, {.script = IDR_DATABASE_LIST_BOX, .safe = true}),
    ServerClass::Of<CDatabaseComboBox>(CLSID_DatabaseComboBox,
                                       {.script = IDR_DATABASE_COMBO_BOX, .safe = true}),
    ServerClass::Of<CPlugInHelper>(CLSID_PlugInHelper, {.script = IDR_PLUGIN_HELPER, .safe = true}),
    ServerClass::Of<CDatabaseEdit>(CLSID_DatabaseEdit, {.script = IDR_DATABASE_EDIT, .safe = true}),
    ServerClass::Of<CHTMLPropertyPage>(CLSID_HTMLPropertyPage, {.script = IDR_HTML_PROPERTY_PAGE}),
    ServerClass::Of<CLampPlugInSelector>(
        CLSID_LampPlugInSelector,
        {.script = IDR_LAMP_PLUGIN_SELECTOR, .safe = true, .miscStatus = CLampPlugInSelector::kMiscStatus}),
    ServerClass::Of<CSLDHelper>(CLSID_SLDHelper, {.script = IDR_SLD_HELPER, .safe = true}),
};

}  // namespace
}  // namespace vantrel

// Runs under the loader lock, so whatever is called from here must not load libraries or wait for
// other threads.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        // Nothing here is done per thread, so the calls for starting and ending threads are
        // switched off.
        DisableThreadLibraryCalls(instance);
        com::PinModuleIfSlotsRunLow();
    }
    // Only the result for DLL_PROCESS_ATTACH counts, where FALSE would make loading the DLL fail.
    return TRUE;
}

// COM asks this before it unloads the DLL. S_OK while an object or a factory is still in use would
// leave its callers with pointers into unmapped code.
STDAPI DllCanUnloadNow() {
    // S_FALSE is a success code too, so a caller has to compare with S_OK and not use SUCCEEDED.
    return com::IsModuleLocked() ? S_FALSE : S_OK;
}

// COM comes here when a client asks for a class of this DLL. A class must have its entry in
// ObjectMap to be found, and the caller releases the factory it receives.
STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** factory) {
    return com::GetClassObject(vantrel::ObjectMap, classId, iid, factory);
}

// Works from the same table as DllGetClassObject, so one new entry there both registers a class
// and serves it.
STDAPI DllRegisterServer() {
    return com::RegisterServer(vantrel::ObjectMap);
}

// Sees only the present entries of ObjectMap: a class taken out of the table is no longer passed
// on for removal.
STDAPI DllUnregisterServer() {
    return com::UnregisterServer(vantrel::ObjectMap);
}
