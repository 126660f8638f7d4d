#include "registration/plug_in_registrator.h"

namespace vantrel {
namespace {

HRESULT Put(CLocalizedString& value, long id, BSTR text) noexcept {
    return com::Guard([&] {
        value.Set(id, com::View(text));
        return S_OK;
    });
}

}  // namespace

STDMETHODIMP CPlugInRegistrator::get_DefaultDBName(BSTR* pVal) {
    return com::Return(record_.DBName.GetDefault(), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_DefaultDBName(BSTR newVal) {
    return put_DBName(0, newVal);
}

STDMETHODIMP CPlugInRegistrator::get_DBName(LONG lCountry, BSTR* pVal) {
    return com::Return(record_.DBName.Get(lCountry), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_DBName(LONG lCountry, BSTR newVal) {
    return Put(record_.DBName, lCountry, newVal);
}

STDMETHODIMP CPlugInRegistrator::get_DefaultLVKPath(BSTR* pVal) {
    return com::Return(record_.LVK.GetDefault(), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_DefaultLVKPath(BSTR newVal) {
    return put_LVKPath(0, newVal);
}

STDMETHODIMP CPlugInRegistrator::get_LVKPath(LONG lCountry, BSTR* pVal) {
    return com::Return(record_.LVK.Get(lCountry), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_LVKPath(LONG lCountry, BSTR newVal) {
    return Put(record_.LVK, lCountry, newVal);
}

STDMETHODIMP CPlugInRegistrator::get_DefaultPicturePath(BSTR* pVal) {
    return com::Return(record_.Pictures.GetDefault(), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_DefaultPicturePath(BSTR newVal) {
    return put_PicturePath(0, newVal);
}

STDMETHODIMP CPlugInRegistrator::get_PicturePath(LONG lCountry, BSTR* pVal) {
    return com::Return(record_.Pictures.Get(lCountry), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_PicturePath(LONG lCountry, BSTR newVal) {
    return Put(record_.Pictures, lCountry, newVal);
}

STDMETHODIMP CPlugInRegistrator::get_DefaultMacroPath(BSTR* pVal) {
    return com::Return(record_.Macros.GetDefault(), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_DefaultMacroPath(BSTR newVal) {
    return put_MacroPath(0, newVal);
}

STDMETHODIMP CPlugInRegistrator::get_MacroPath(LONG lCountry, BSTR* pVal) {
    return com::Return(record_.Macros.Get(lCountry), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_MacroPath(LONG lCountry, BSTR newVal) {
    return Put(record_.Macros, lCountry, newVal);
}

STDMETHODIMP CPlugInRegistrator::get_DefaultXSLPath(BSTR* pVal) {
    return com::Return(record_.XSL.GetDefault(), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_DefaultXSLPath(BSTR newVal) {
    return put_XSLPath(0, newVal);
}

STDMETHODIMP CPlugInRegistrator::get_XSLPath(LONG lCountry, BSTR* pVal) {
    return com::Return(record_.XSL.Get(lCountry), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_XSLPath(LONG lCountry, BSTR newVal) {
    return Put(record_.XSL, lCountry, newVal);
}

STDMETHODIMP CPlugInRegistrator::get_DefaultHTML(BSTR* pVal) {
    return com::Return(record_.HTML.GetDefault(), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_DefaultHTML(BSTR newVal) {
    return put_HTML(0, newVal);
}

STDMETHODIMP CPlugInRegistrator::get_HTML(LONG lLanguage, BSTR* pVal) {
    return com::Return(record_.HTML.Get(lLanguage), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_HTML(LONG lLanguage, BSTR newVal) {
    return Put(record_.HTML, lLanguage, newVal);
}

STDMETHODIMP CPlugInRegistrator::get_TimeStamp(LONG* pVal) {
    return com::Return(record_.TimeStamp, pVal);
}

STDMETHODIMP CPlugInRegistrator::put_TimeStamp(LONG newVal) {
    record_.TimeStamp = newVal;
    return S_OK;
}

STDMETHODIMP CPlugInRegistrator::get_PlugInType(LONG* pVal) {
    return com::Return(record_.PlugInType, pVal);
}

STDMETHODIMP CPlugInRegistrator::put_PlugInType(LONG newVal) {
    record_.PlugInType = newVal;
    return S_OK;
}

STDMETHODIMP CPlugInRegistrator::get_TreatAsCLSID(BSTR bstrManuf, BSTR* pVal) {
    return com::Guard([&] {
        if (!pVal) return E_POINTER;
        *pVal = nullptr;
        std::wstring classId;
        RETURN_IF_FAILED(GetEffectivePlugInCLSID(record_, com::View(bstrManuf), classId));
        return com::Return(classId, pVal);
    });
}

STDMETHODIMP CPlugInRegistrator::RegisterHTMLPlugIn(BSTR bstrManuf) {
    return com::Guard([&] { return record_.RegisterHTMLPlugIn(com::View(bstrManuf)); });
}

STDMETHODIMP CPlugInRegistrator::RegisterActiveXPlugIn(BSTR bstrManuf, BSTR bstrCLSID) {
    return com::Guard([&] {
        return record_.RegisterActiveXPlugIn(com::View(bstrManuf), std::wstring(com::View(bstrCLSID)),
                                             PLUGINTYPE_ACTIVEX);
    });
}

STDMETHODIMP CPlugInRegistrator::RegisterVersion1PlugIn(BSTR bstrManuf) {
    return com::Guard([&] { return record_.RegisterVersion1PlugIn(com::View(bstrManuf)); });
}

STDMETHODIMP CPlugInRegistrator::UnregisterPlugIn(BSTR bstrManuf) {
    return UnregisterNotInstalledPlugIn(bstrManuf);
}

STDMETHODIMP CPlugInRegistrator::LoadRegistrationData(BSTR bstrManuf) {
    return com::Guard([&] { return record_.LoadRegistrationData(com::View(bstrManuf)); });
}

STDMETHODIMP CPlugInRegistrator::ClearRegistrationData() {
    record_.ClearRegistrationData();
    return S_OK;
}

STDMETHODIMP CPlugInRegistrator::RegisterNotInstalledPlugIn(BSTR bstrManuf) {
    return com::Guard([&] { return record_.RegisterNotInstalledPlugIn(com::View(bstrManuf)); });
}

STDMETHODIMP CPlugInRegistrator::UnregisterNotInstalledPlugIn(BSTR bstrManuf) {
    return com::Guard([&] { return record_.UnregisterNotInstalledPlugIn(com::View(bstrManuf)); });
}

STDMETHODIMP CPlugInRegistrator::LoadFromIniFile(BSTR bstrFilename) {
    return com::Guard([&] { return record_.LoadFromIniFile(std::wstring(com::View(bstrFilename))); });
}

STDMETHODIMP CPlugInRegistrator::LoadLampPlugInRegistrationData(BSTR bstrManuf) {
    return com::Guard([&] { return record_.LoadLampPlugInRegistrationData(com::View(bstrManuf)); });
}

STDMETHODIMP CPlugInRegistrator::get_PlugInDataType(LONG* pVal) {
    return com::Return(record_.PlugInDataType, pVal);
}

STDMETHODIMP CPlugInRegistrator::put_PlugInDataType(LONG newVal) {
    if (newVal != PDT_LUMINAIREPLUGIN && newVal != PDT_LAMPPLUGIN) return E_INVALIDARG;
    record_.PlugInDataType = newVal;
    return S_OK;
}

STDMETHODIMP CPlugInRegistrator::get_DefaultExecutable(BSTR* pVal) {
    return com::Return(record_.Executable.GetDefault(), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_DefaultExecutable(BSTR newVal) {
    return put_Executable(0, newVal);
}

STDMETHODIMP CPlugInRegistrator::get_Executable(LONG lLanguage, BSTR* pVal) {
    return com::Return(record_.Executable.Get(lLanguage), pVal);
}

STDMETHODIMP CPlugInRegistrator::put_Executable(LONG lLanguage, BSTR newVal) {
    return Put(record_.Executable, lLanguage, newVal);
}

STDMETHODIMP CPlugInRegistrator::RegisterExecutablePlugIn(BSTR bstrManuf) {
    return com::Guard([&] { return record_.RegisterExecutablePlugIn(com::View(bstrManuf)); });
}

}  // namespace vantrel
