#include "frame/host_settings.h"

#include <string>

#include "frame/language_table.h"

namespace vantrel {
namespace {

std::wstring SettingsPath(std::wstring_view subkey) {
    return std::wstring(LR"(Software\Tessfeld GmbH\Orrelo 2.0\)").append(subkey);
}

}  // namespace

com::RegistryKey OpenHostSettingsKey(std::wstring_view subkey) {
    com::RegistryKey key;
    key.Create(HKEY_CURRENT_USER, SettingsPath(subkey));
    return key;
}

com::RegistryKey OpenDefaultUserHostSettingsKey(std::wstring_view subkey) {
    com::RegistryKey key;
    key.Open(HKEY_USERS, L".Default\\" + SettingsPath(subkey));
    return key;
}

DWORD ReadDefaultUserHostSettingDword(const wchar_t* name, std::wstring_view subkey) {
    return OpenDefaultUserHostSettingsKey(subkey).ReadDword(name).value_or(0);
}

DWORD ReadHostSettingDword(const wchar_t* name, std::wstring_view subkey, DWORD fallback) {
    if (const DWORD preset = ReadDefaultUserHostSettingDword(name, subkey)) fallback = preset;
    return OpenHostSettingsKey(subkey).ReadDword(name).value_or(fallback);
}

DWORD GetUILanguage() {
    static const DWORD language = ReadHostSettingDword(L"UILanguage", L"Global", kBritishEnglish);
    return language;
}

}  // namespace vantrel
