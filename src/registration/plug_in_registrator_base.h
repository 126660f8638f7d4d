#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "idl/vantrel.h"
#include "registration/localized_string.h"

namespace vantrel {

class PlugInKeys;

// One manufacturer's plug-in registration in memory: loaded from the registry or an INI file, or filled by
// the caller, and written by one of the Register functions. docs/plug_in_registration.md has the formats.
//
// A failure ends an operation where it happens; what was read or written before it stays.
class CPlugInRegistratorBase {
public:
    std::wstring Manufacturer;  // as the caller spelled it
    DWORD TimeStamp = 0;        // by convention its hexadecimal digits spell a date: 0x20000101
    long PlugInType = PLUGINTYPE_NOTINSTALLED;
    long PlugInDataType = PDT_LUMINAIREPLUGIN;  // selects the key

    // Per language.
    CLocalizedString HTML;
    CLocalizedString Executable;

    // Per country.
    CLocalizedString LVK;  // the folder of the photometric files
    CLocalizedString Pictures;
    CLocalizedString Macros;
    CLocalizedString DBName;
    CLocalizedString XSL;

    // Both clear the record first. The user database's registration is built in.
    HRESULT LoadRegistrationData(std::wstring_view manufacturer);
    HRESULT LoadLampPlugInRegistrationData(std::wstring_view manufacturer);

    // Adds to what the record holds.
    HRESULT LoadFromIniFile(const std::wstring& path);

    // Keeps PlugInDataType and the protocols.
    void ClearRegistrationData() noexcept;

    std::wstring_view GetKeyPrefix() const noexcept;

    // Each writes the type of its own kind, whatever PlugInType says.
    HRESULT RegisterNotInstalledPlugIn(std::wstring_view manufacturer);
    HRESULT RegisterHTMLPlugIn(std::wstring_view manufacturer);
    HRESULT RegisterExecutablePlugIn(std::wstring_view manufacturer);
    HRESULT RegisterActiveXPlugIn(std::wstring_view manufacturer, const std::wstring& classId, long type);
    HRESULT RegisterVersion1PlugIn(std::wstring_view manufacturer);

    // Deletes the plug-in's keys, clears the record, and registers the plug-in as not installed.
    HRESULT UnregisterNotInstalledPlugIn(std::wstring_view manufacturer);

private:
    bool IsLampPlugIn() const noexcept { return PlugInDataType == PDT_LAMPPLUGIN; }

    HRESULT Load(std::wstring manufacturer, long dataType);
    HRESULT LoadUserDatabaseDefaults();
    void LoadDirectories(const com::RegistryKey& plugIn);

    HRESULT CreateKeys(std::wstring_view manufacturer, PlugInKeys& keys);
    HRESULT WriteCommonValues(const PlugInKeys& keys, long type) const;
    HRESULT RegisterPage(std::wstring_view manufacturer, long type, REFCLSID shownBy);
};

// The id of the class that shows the manufacturer's plug-in of the record's PlugInDataType. An executable has
// none: ERROR_FILE_NOT_FOUND, as for a manufacturer that is not registered.
HRESULT GetEffectivePlugInCLSID(const CPlugInRegistratorBase& record, std::wstring_view manufacturer,
                                std::wstring& classId);

// The program of a lamp plug-in for the UI language, without quotes and arguments, if that file exists.
std::optional<std::wstring> GetLampPlugInExecutable(std::wstring_view manufacturer);

}  // namespace vantrel
