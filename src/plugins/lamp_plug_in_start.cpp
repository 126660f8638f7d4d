#include "plugins/lamp_plug_in_start.h"

#include <shellapi.h>

#include "registration/manufacturer_info.h"
#include "registration/plug_in_registrator_base.h"

namespace vantrel {
namespace {

HRESULT CreateHtmlPage(const std::wstring& url, ComPtr<IPropertyPage>& page) {
    if (url.empty()) return E_FAIL;
    ComPtr<IHTMLPropertyPage> html;
    RETURN_IF_FAILED(com::CreateInstance(CLSID_HTMLPropertyPage, html));
    RETURN_IF_FAILED(html->put_URL(com::Bstr(url).Get()));
    return html.As(&page);
}

HRESULT CreateActiveXPage(const CPlugInRegistratorBase& registration, ComPtr<IPropertyPage>& page) {
    std::wstring classText;
    RETURN_IF_FAILED(GetEffectivePlugInCLSID(registration, registration.Manufacturer, classText));
    CLSID classId;
    RETURN_IF_FAILED(CLSIDFromString(classText.c_str(), &classId));
    return com::CreateInstance(classId, page);
}

// The program runs on its own from here, so the host is not told how it fares.
void StartProgram(const std::wstring& manufacturer) {
    if (const auto program = GetLampPlugInExecutable(manufacturer))
        ShellExecuteW(nullptr, nullptr, program->c_str(), nullptr, nullptr, SW_SHOWDEFAULT);
}

}  // namespace

HRESULT StartLampPlugIn(const std::wstring& manufacturer, const LampPlugInList& listed, long language,
                        ComPtr<IPropertyPage>& page) {
    CPlugInRegistratorBase registration;
    const HRESULT loaded = registration.LoadLampPlugInRegistrationData(manufacturer);
    if (FAILED(loaded) && !listed.Contains(manufacturer)) return loaded;

    switch (SUCCEEDED(loaded) ? registration.PlugInType : long{LAMP_PLUGINTYPE_NOTINSTALLED}) {
        case LAMP_PLUGINTYPE_NOTINSTALLED:
            return CreateHtmlPage(GetManufacturerInfoPageURL(manufacturer), page);
        case LAMP_PLUGINTYPE_HTML: return CreateHtmlPage(registration.HTML.Get(language), page);
        case LAMP_PLUGINTYPE_EXECUTABLE: StartProgram(manufacturer); return S_OK;
        default: return CreateActiveXPage(registration, page);
    }
}

}  // namespace vantrel
