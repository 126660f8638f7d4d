#pragma once

#include "com/dual.h"
#include "com/object_safety.h"
#include "idl/vantrel.h"
#include "registration/plug_in_registrator_base.h"

namespace vantrel {

// Lets installers, plug-in pages and the host read, change, register and unregister a plug-in.
class CPlugInRegistrator final
    : public com::Object<CPlugInRegistrator, com::Dual<IPlugInRegistrator2, IPlugInRegistrator>,
                         com::SafeForScripting> {
public:
    // IPlugInRegistrator
    STDMETHODIMP get_DefaultDBName(BSTR* pVal) override;
    STDMETHODIMP put_DefaultDBName(BSTR newVal) override;
    STDMETHODIMP get_DBName(LONG lCountry, BSTR* pVal) override;
    STDMETHODIMP put_DBName(LONG lCountry, BSTR newVal) override;
    STDMETHODIMP get_DefaultLVKPath(BSTR* pVal) override;
    STDMETHODIMP put_DefaultLVKPath(BSTR newVal) override;
    STDMETHODIMP get_LVKPath(LONG lCountry, BSTR* pVal) override;
    STDMETHODIMP put_LVKPath(LONG lCountry, BSTR newVal) override;
    STDMETHODIMP get_DefaultPicturePath(BSTR* pVal) override;
    STDMETHODIMP put_DefaultPicturePath(BSTR newVal) override;
    STDMETHODIMP get_PicturePath(LONG lCountry, BSTR* pVal) override;
    STDMETHODIMP put_PicturePath(LONG lCountry, BSTR newVal) override;
    STDMETHODIMP get_DefaultMacroPath(BSTR* pVal) override;
    STDMETHODIMP put_DefaultMacroPath(BSTR newVal) override;
    STDMETHODIMP get_MacroPath(LONG lCountry, BSTR* pVal) override;
    STDMETHODIMP put_MacroPath(LONG lCountry, BSTR newVal) override;
    STDMETHODIMP get_DefaultXSLPath(BSTR* pVal) override;
    STDMETHODIMP put_DefaultXSLPath(BSTR newVal) override;
    STDMETHODIMP get_XSLPath(LONG lCountry, BSTR* pVal) override;
    STDMETHODIMP put_XSLPath(LONG lCountry, BSTR newVal) override;
    STDMETHODIMP get_DefaultHTML(BSTR* pVal) override;
    STDMETHODIMP put_DefaultHTML(BSTR newVal) override;
    STDMETHODIMP get_HTML(LONG lLanguage, BSTR* pVal) override;
    STDMETHODIMP put_HTML(LONG lLanguage, BSTR newVal) override;
    STDMETHODIMP get_TimeStamp(LONG* pVal) override;
    STDMETHODIMP put_TimeStamp(LONG newVal) override;
    STDMETHODIMP get_PlugInType(LONG* pVal) override;
    STDMETHODIMP put_PlugInType(LONG newVal) override;
    STDMETHODIMP get_TreatAsCLSID(BSTR bstrManuf, BSTR* pVal) override;
    STDMETHODIMP RegisterHTMLPlugIn(BSTR bstrManuf) override;
    STDMETHODIMP RegisterActiveXPlugIn(BSTR bstrManuf, BSTR bstrCLSID) override;
    STDMETHODIMP RegisterVersion1PlugIn(BSTR bstrManuf) override;
    STDMETHODIMP UnregisterPlugIn(BSTR bstrManuf) override;
    STDMETHODIMP LoadRegistrationData(BSTR bstrManuf) override;
    STDMETHODIMP ClearRegistrationData() override;
    STDMETHODIMP RegisterNotInstalledPlugIn(BSTR bstrManuf) override;
    STDMETHODIMP UnregisterNotInstalledPlugIn(BSTR bstrManuf) override;
    STDMETHODIMP LoadFromIniFile(BSTR bstrFilename) override;

    // IPlugInRegistrator2
    STDMETHODIMP LoadLampPlugInRegistrationData(BSTR bstrManuf) override;
    STDMETHODIMP get_PlugInDataType(LONG* pVal) override;
    STDMETHODIMP put_PlugInDataType(LONG newVal) override;
    STDMETHODIMP get_DefaultExecutable(BSTR* pVal) override;
    STDMETHODIMP put_DefaultExecutable(BSTR newVal) override;
    STDMETHODIMP get_Executable(LONG lLanguage, BSTR* pVal) override;
    STDMETHODIMP put_Executable(LONG lLanguage, BSTR newVal) override;
    STDMETHODIMP RegisterExecutablePlugIn(BSTR bstrManuf) override;

private:
    CPlugInRegistratorBase record_;
};

}  // namespace vantrel
