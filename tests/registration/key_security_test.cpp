// Wine drops the security attributes that a key is created with, so they are looked at on their way to it.

#include <windows.h>

#include <sddl.h>

#include <map>

#include "com/scope_exit.h"
#include "registration/plug_in_registrator_base.h"
#include "support/assertions.h"
#include "support/registered_manufacturer.h"

// This program's entry for the function in its import table.
extern decltype(&RegCreateKeyExW) importedCreateKey asm("__imp__RegCreateKeyExW@36");

namespace vantrel::test {
namespace {

decltype(&RegCreateKeyExW) realCreateKey;
std::map<std::wstring, std::wstring> accessLists;  // by the key's name

LSTATUS WINAPI RecordCreateKey(HKEY parent, LPCWSTR name, DWORD reserved, LPWSTR keyClass, DWORD options,
                               REGSAM access, LPSECURITY_ATTRIBUTES security, PHKEY key,
                               LPDWORD disposition) {
    com::LocalMemory<LPWSTR> text;
    if (security) {
        ConvertSecurityDescriptorToStringSecurityDescriptorW(security->lpSecurityDescriptor, SDDL_REVISION_1,
                                                             DACL_SECURITY_INFORMATION, text.Put(), nullptr);
    }
    accessLists.emplace(name, text ? text.Get() : L"none");
    return realCreateKey(parent, name, reserved, keyClass, options, access, security, key, disposition);
}

TEST(KeySecurity, EveryKeyIsCreatedWithFullAccessForEveryone) {
    const ScopedPlugIn plugIn(L"Lumora");
    DWORD protection = 0;
    ASSERT_TRUE(VirtualProtect(&importedCreateKey, sizeof importedCreateKey, PAGE_READWRITE, &protection));
    realCreateKey = std::exchange(importedCreateKey, RecordCreateKey);
    const com::ScopeExit restore([] { importedCreateKey = realCreateKey; });

    ASSERT_OK(CPlugInRegistratorBase().RegisterNotInstalledPlugIn(plugIn.Name()));
    for (const std::wstring& name : {plugIn.Key(), std::wstring(L"LVK"), std::wstring(L"TreatAs")})
        EXPECT_TRUE(accessLists.contains(name)) << name;
    for (const auto& [name, list] : accessLists) EXPECT_EQ(list, L"D:(A;OICI;KA;;;WD)") << name;
}

}  // namespace
}  // namespace vantrel::test
