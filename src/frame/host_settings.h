// The host application's settings in the registry. Nothing here reports an error: what cannot be read counts
// as absent.
#pragma once

#include <string_view>

#include "com/registry_key.h"

namespace vantrel {

// The current user's key, for reading and writing; it is made when missing. Empty on failure.
com::RegistryKey OpenHostSettingsKey(std::wstring_view subkey);

// The default user's key, for reading. Empty when missing.
com::RegistryKey OpenDefaultUserHostSettingsKey(std::wstring_view subkey);

// 0 when absent.
DWORD ReadDefaultUserHostSettingDword(const wchar_t* name, std::wstring_view subkey);

// The current user's value, else the default user's unless that is 0, else `fallback`.
DWORD ReadHostSettingDword(const wchar_t* name, std::wstring_view subkey, DWORD fallback);

// The host's user-interface language, read once per process. Its low 16 bits are the LANGID.
DWORD GetUILanguage();

}  // namespace vantrel
