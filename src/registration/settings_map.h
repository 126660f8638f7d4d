// Settings as texts by their keys, which are compared exactly.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace vantrel {

using SettingsMap = std::map<std::wstring, std::wstring>;

// Empty when the key is missing.
std::wstring LookupStringMap(const SettingsMap& settings, const std::wstring& key);

// The decimal number that the value starts with, else 0. Nothing when the key is missing.
std::optional<long> GetConfigLong(const SettingsMap& settings, const std::wstring& key);

}  // namespace vantrel
