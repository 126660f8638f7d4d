#pragma once

#include <string>

#include "com/registry_key.h"

namespace vantrel::test {

// A registry key that belongs to the test: it starts empty, and is deleted with all that it holds.
class ScopedRegistryKey : public com::RegistryKey {
public:
    ScopedRegistryKey(HKEY root, std::wstring path);
    ~ScopedRegistryKey();

private:
    HKEY root_;
    std::wstring path_;
};

bool KeyExists(HKEY root, const std::wstring& path);

// A text value, the default one unless named; "<missing>" when there is none.
std::wstring RegistryText(HKEY root, const std::wstring& path, const wchar_t* name = nullptr);

}  // namespace vantrel::test
