#include "com/registry_key.h"

#include "com/result.h"

namespace com {
namespace {

HRESULT ReadResult(LSTATUS status) noexcept {
    return FromWin32(status == ERROR_UNSUPPORTED_TYPE ? ERROR_INVALID_DATA : status);
}

}  // namespace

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
    if (FAILED(ReadDword(name, value))) return {};
    return value;
}

std::optional<std::wstring> RegistryKey::ReadString(const wchar_t* name) const {
    std::wstring value;
    if (FAILED(ReadString(name, value))) return {};
    return value;
}

HRESULT RegistryKey::ReadDword(const wchar_t* name, DWORD& value) const noexcept {
    DWORD data = 0;
    DWORD size = sizeof data;
    RETURN_IF_FAILED(ReadResult(RegGetValueW(Get(), nullptr, name, RRF_RT_REG_DWORD, nullptr, &data, &size)));
    value = data;
    return S_OK;
}

HRESULT RegistryKey::ReadString(const wchar_t* name, std::wstring& value) const {
    constexpr DWORD kTexts = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    DWORD size = MAX_PATH * sizeof(wchar_t);
    for (;;) {
        std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
        const LSTATUS status = RegGetValueW(Get(), nullptr, name, kTexts, nullptr, buffer.data(), &size);
        if (status == ERROR_SUCCESS) value = buffer.c_str();
        if (status != ERROR_MORE_DATA) return ReadResult(status);
    }
}

std::vector<std::wstring> RegistryKey::ValueNames(DWORD type) const {
    constexpr DWORD kLongestName = 16383;
    std::wstring name(kLongestName + 1, L'\0');
    std::vector<std::wstring> names;
    for (DWORD index = 0;; ++index) {
        DWORD length = name.size();
        DWORD found = REG_NONE;
        if (RegEnumValueW(Get(), index, name.data(), &length, nullptr, &found, nullptr, nullptr) !=
            ERROR_SUCCESS)
            return names;
        if (found == type) names.push_back(name.substr(0, length));
    }
}

HRESULT RegistryKey::WriteBinary(const wchar_t* name, std::span<const BYTE> value) const noexcept {
    return FromWin32(RegSetValueExW(Get(), name, 0, REG_BINARY, value.data(), value.size()));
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
