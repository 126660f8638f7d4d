/*
 * Looks keys up with find instead of operator[], so that asking for a missing key never adds it to
 * the map.
 */
#include "registration/settings_map.h"

#include <cwchar>

namespace vantrel {

std::wstring LookupStringMap(const SettingsMap& settings, const std::wstring& key) {
    const auto setting = settings.find(key);
    return setting == settings.end() ? L"" : setting->second;
}

std::optional<long> GetConfigLong(const SettingsMap& settings, const std::wstring& key) {
    const auto setting = settings.find(key);
    if (setting == settings.end()) return {};
    // L"12 mm" gives 12 and L"mm" gives 0; a number too large for a long is clamped to LONG_MAX.
    return std::wcstol(setting->second.c_str(), nullptr, 10);
}

}  // namespace vantrel
