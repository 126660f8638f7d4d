#include "support/scoped_registry.h"

#include <utility>

#include "support/objects.h"

namespace vantrel::test {

ScopedRegistryKey::ScopedRegistryKey(HKEY root, std::wstring path) : root_(root), path_(std::move(path)) {
    RegDeleteTreeW(root_, path_.c_str());
    Require(Create(root_, path_));
}

ScopedRegistryKey::~ScopedRegistryKey() {
    RegDeleteTreeW(root_, path_.c_str());
}

bool KeyExists(HKEY root, const std::wstring& path) {
    return SUCCEEDED(com::RegistryKey().Open(root, path));
}

std::wstring RegistryText(HKEY root, const std::wstring& path, const wchar_t* name) {
    com::RegistryKey key;
    key.Open(root, path);
    return key.ReadString(name).value_or(L"<missing>");
}

}  // namespace vantrel::test
