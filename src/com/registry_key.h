#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "com/handle.h"

namespace com {

// Owns an open registry key. Failures are Win32 codes as HRESULTs; a null value name is the default value.
class RegistryKey : public Unique<HKEY, RegCloseKey> {
public:
    HRESULT Open(HKEY parent, const std::wstring& path, REGSAM access = KEY_READ) noexcept;

    // Opens the key, making it and its missing parents first.
    HRESULT Create(HKEY parent, const std::wstring& path, REGSAM access = KEY_READ | KEY_WRITE,
                   SECURITY_ATTRIBUTES* security = nullptr) noexcept;

    // Nothing when the key is not open, or the value is missing or of another type. A text may have any
    // length, and is not expanded.
    std::optional<DWORD> ReadDword(const wchar_t* name) const noexcept;
    std::optional<std::wstring> ReadString(const wchar_t* name) const;

    // The same for callers that report why there is no value; another type is ERROR_INVALID_DATA.
    HRESULT ReadDword(const wchar_t* name, DWORD& value) const noexcept;
    HRESULT ReadString(const wchar_t* name, std::wstring& value) const;

    // The names of the values of one type, in the registry's order. That of the default value is empty.
    std::vector<std::wstring> ValueNames(DWORD type) const;

    HRESULT WriteBinary(const wchar_t* name, std::span<const BYTE> value) const noexcept;
    HRESULT WriteDword(const wchar_t* name, DWORD value) const noexcept;
    HRESULT WriteString(const wchar_t* name, const std::wstring& value) const noexcept;
};

}  // namespace com
