// A plug-in's key under HKEY_CLASSES_ROOT, and the COM class that it names.
//
// Every user may change that key, so the class id in it is not trusted: a class is changed or deleted only
// when its ProgID names the plug-in's key in return.
#pragma once

#include <string>
#include <string_view>

#include "com/registry_key.h"
#include "registration/localized_string.h"
#include "registration/plug_in_key_security.h"

namespace vantrel {

// Both keys, open for the length of one registration.
class PlugInKeys {
public:
    // Makes what is missing of them. A plug-in keeps its class id, and its class is never written anew.
    HRESULT Create(std::wstring_view prefix, std::wstring_view manufacturer);

    // Each of these writes one subkey of the plug-in's key.
    HRESULT Write(const std::wstring& subkey, const CLocalizedString& value) const;
    HRESULT Write(const std::wstring& subkey, const wchar_t* name, DWORD value) const;

    // Writes the subkey of "Directories" that has this name.
    HRESULT WriteDirectory(const std::wstring& name, const CLocalizedString& value) const;

    // Redirects the plug-in's class to the class that shows it.
    HRESULT TreatAs(const std::wstring& classId) const;

private:
    HRESULT FindOrMakeClassId(const std::wstring& keyName, std::wstring& classId) const;
    HRESULT CreateClass(const std::wstring& keyName, const std::wstring& classId);
    HRESULT WriteClassSubkey(const std::wstring& subkey, const std::wstring& text) const;

    PlugInKeySecurity security_;
    com::RegistryKey plugIn_;
    com::RegistryKey class_;
};

// For reading.
HRESULT OpenPlugInKey(std::wstring_view prefix, std::wstring_view manufacturer, com::RegistryKey& key);

// Deletes both keys. Unless the plug-in's key holds a class id in braces, nothing is deleted.
HRESULT DeletePlugInKeys(std::wstring_view prefix, std::wstring_view manufacturer);

// The class id that the plug-in's class is redirected to, as it was written.
HRESULT ReadTreatAs(std::wstring_view prefix, std::wstring_view manufacturer, std::wstring& classId);

// Tells the shell that the class's ProgIDs are safe to open. Fails for a class without a ProgID.
HRESULT MarkProgIdsOpenIsSafe(REFCLSID classId);

}  // namespace vantrel
