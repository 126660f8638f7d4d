#include "registration/localized_string.h"

#include <shlwapi.h>

#include <cwchar>
#include <optional>

#include "com/result.h"
#include "com/text.h"
#include "registration/plug_in_key_security.h"

namespace vantrel {
namespace {

long ParseId(const std::wstring& name) noexcept {
    return std::wcstol(name.c_str(), nullptr, 10);
}

std::optional<std::wstring> UrlScheme(const std::wstring& text) {
    wchar_t scheme[32];
    DWORD length = std::size(scheme);
    if (!PathIsURLW(text.c_str()) || UrlGetPartW(text.c_str(), scheme, &length, URL_PART_SCHEME, 0) != S_OK)
        return {};
    return scheme;
}

}  // namespace

const std::wstring& CLocalizedString::Get(long id) const noexcept {
    const auto entry = entries_.find(id);
    return entry == entries_.end() ? default_ : entry->second;
}

void CLocalizedString::Set(long id, std::wstring_view text) {
    (id == 0 ? default_ : entries_[id]) = text;
}

void CLocalizedString::Clear() noexcept {
    default_.clear();
    entries_.clear();
}

HRESULT CLocalizedString::ReadKey(const std::wstring& name, HKEY parent) {
    com::RegistryKey key;
    RETURN_IF_FAILED(key.Open(parent, name, KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS));
    ReadValues(key);
    return S_OK;
}

void CLocalizedString::ReadValues(const com::RegistryKey& key) {
    for (const std::wstring& name : key.ValueNames(REG_SZ)) {
        const auto text = key.ReadString(name.c_str());
        if (!text) continue;
        if (const auto scheme = UrlScheme(*text)) Protocol = *scheme;
        Set(ParseId(name), *text);
    }
}

HRESULT CLocalizedString::WriteKey(const std::wstring& name, HKEY parent,
                                   const PlugInKeySecurity& security) const {
    com::RegistryKey key;
    if (FAILED(key.Open(parent, name, KEY_SET_VALUE | KEY_CREATE_SUB_KEY)))
        RETURN_IF_FAILED(security.CreateKey(key, parent, name, KEY_SET_VALUE));
    return WriteValues(key);
}

HRESULT CLocalizedString::WriteValues(const com::RegistryKey& key) const {
    if (!default_.empty()) RETURN_IF_FAILED(key.WriteString(nullptr, default_));
    for (const auto& [id, text] : entries_)
        RETURN_IF_FAILED(key.WriteString(std::to_wstring(id).c_str(), text));
    return S_OK;
}

void CLocalizedString::ReadIniSection(const wchar_t* section, const std::wstring& iniPath) {
    constexpr DWORD kLongestSection = 32767;
    std::wstring lines(kLongestSection + 1, L'\0');
    GetPrivateProfileSectionW(section, lines.data(), kLongestSection, iniPath.c_str());

    for (const wchar_t* next = lines.c_str(); *next; next += std::wcslen(next) + 1) {
        const std::wstring_view line = next;
        const size_t equals = line.find(L'=');
        if (equals == line.npos) continue;
        const std::wstring key(line.substr(0, equals));
        const std::wstring_view text = line.substr(equals + 1);

        if (const long id = ParseId(key); id != 0 || com::EqualsIgnoreCase(key, L"Default")) {
            Set(id, text);
        } else if (com::EqualsIgnoreCase(key, L"Protocol")) {
            Protocol = text;
        }
    }
}

void CLocalizedString::ResolvePaths(const std::wstring& iniFolder, IniPathKind kind) {
    default_ = ResolveIniPath(default_, iniFolder, Protocol, kind);
    for (auto& [id, text] : entries_) text = ResolveIniPath(text, iniFolder, Protocol, kind);
}

}  // namespace vantrel
