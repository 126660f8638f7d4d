#include "com/registry_key.h"

#include "com/result.h"

namespace com {

HRESULT RegistryKey::Open(HKEY parent, const std::wstring& path, REGSAM access) noexcept {
    return FromWin32(RegOpenKeyExW(parent, path.c_str(), 0, access, Put()));
}

HRESULT RegistryKey::Create(HKEY parent, const std::wstring& path, REGSAM access,
                            SECURITY_ATTRIBUTES* security) noexcept {
    return FromWin32(RegCreateKeyExW(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                     security, Put(), nullptr));
}

std::optional<DWORD> RegistryKey::ReadDword(const wchar_t* name) const noexcept {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(Get(), nullptr, name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return {};
    return value;
}

std::optional<std::wstring> RegistryKey::ReadString(const wchar_t* name) const {
    constexpr DWORD kTexts = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    DWORD size = MAX_PATH * sizeof(wchar_t);
    for (;;) {
        std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
        const LSTATUS status = RegGetValueW(Get(), nullptr, name, kTexts, nullptr, buffer.data(), &size);
        if (status == ERROR_SUCCESS) return buffer.c_str();
        if (status != ERROR_MORE_DATA) return {};
    }
}

HRESULT RegistryKey::WriteDword(const wchar_t* name, DWORD value) const noexcept {
    return FromWin32(
        RegSetValueExW(Get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value));
}

HRESULT RegistryKey::WriteString(const wchar_t* name, const std::wstring& value) const noexcept {
    const DWORD size = (value.size() + 1) * sizeof(wchar_t);
    return FromWin32(
        RegSetValueExW(Get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), size));
}

}  // namespace com
