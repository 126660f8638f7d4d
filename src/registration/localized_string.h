#pragma once

#include <map>
#include <string>
#include <string_view>

#include "com/registry_key.h"
#include "registration/ini_path.h"

namespace vantrel {

class PlugInKeySecurity;

// A text that may differ per language or per country. The id 0 stands for the default text.
class CLocalizedString {
public:
    const std::wstring& GetDefault() const noexcept { return default_; }
    void SetDefault(std::wstring_view text) { default_ = text; }

    // The id's entry, even an empty one; else the default text.
    const std::wstring& Get(long id) const noexcept;
    void Set(long id, std::wstring_view text);

    bool IsEmpty() const noexcept { return default_.empty() && entries_.empty(); }

    // Keeps the protocol.
    void Clear() noexcept;

    // In the registry it is a subkey whose values are named by their ids. Both ways add to what is there.
    HRESULT ReadKey(const std::wstring& name, HKEY parent);
    HRESULT WriteKey(const std::wstring& name, HKEY parent, const PlugInKeySecurity& security) const;

    // Adds the section's lines, whose keys are ids, "Default" or "Protocol".
    void ReadIniSection(const wchar_t* section, const std::wstring& iniPath);
    void ResolvePaths(const std::wstring& iniFolder, IniPathKind kind);

    // The URL scheme that ResolvePaths puts before paths. It is never written to the registry, but reading a
    // URL from there sets it.
    std::wstring Protocol;

private:
    void ReadValues(const com::RegistryKey& key);
    HRESULT WriteValues(const com::RegistryKey& key) const;

    std::wstring default_;
    std::map<long, std::wstring> entries_;
};

}  // namespace vantrel
