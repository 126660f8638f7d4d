#include <windows.h>

#include <sddl.h>

#include "com/result.h"
#include "com/scope_exit.h"
#include "com/text.h"
#include "frame/deployment.h"
#include "support/assertions.h"
#include "support/objects.h"
#include "support/process.h"
#include "support/registered_manufacturer.h"
#include "support/scoped_registry.h"

namespace vantrel::test {
namespace {

using I = IPlugInRegistrator2;

constexpr HRESULT kNotFound = com::FromWin32(ERROR_FILE_NOT_FOUND);
constexpr CLSID kOtherClass = {0x5A1C7E02, 0x3B4D, 0x4F60, {0x9A, 0x11, 0x6C, 0x2E, 0x80, 0x47, 0xD3, 0x5B}};

std::wstring Text(const std::wstring& path, const wchar_t* name = nullptr) {
    return RegistryText(HKEY_CLASSES_ROOT, path, name);
}

bool Exists(const std::wstring& path) {
    return KeyExists(HKEY_CLASSES_ROOT, path);
}

com::RegistryKey Key(const std::wstring& path, REGSAM access = KEY_READ | KEY_WRITE) {
    com::RegistryKey key;
    Require(key.Create(HKEY_CLASSES_ROOT, path, access));
    return key;
}

bool IsMarkedOpenIsSafe(const std::wstring& path) {
    DWORD flags = 0;
    DWORD size = sizeof flags;
    RegGetValueW(HKEY_CLASSES_ROOT, path.c_str(), L"EditFlags", RRF_RT_REG_BINARY, nullptr, &flags, &size);
    return flags == 0x00010000;
}

void SetAccessList(const com::RegistryKey& key, const wchar_t* text) {
    com::LocalMemory<PSECURITY_DESCRIPTOR> descriptor;
    ConvertStringSecurityDescriptorToSecurityDescriptorW(text, SDDL_REVISION_1, descriptor.Put(), nullptr);
    Require(com::FromWin32(RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, descriptor.Get())));
}

// The registration of another component's class, with a ProgID.
struct OutsideClass {
    explicit OutsideClass(REFCLSID classId) : id(com::GuidText(classId)) {
        Key(L"CLSID\\" + id + L"\\ProgID").WriteString(nullptr, L"Outside.Page.1");
        Key(L"CLSID\\" + id + L"\\VersionIndependentProgID").WriteString(nullptr, L"Outside.Page");
    }

    std::wstring id;
    ScopedRegistryKey key{HKEY_CLASSES_ROOT, L"CLSID\\" + id};
    ScopedRegistryKey progId{HKEY_CLASSES_ROOT, L"Outside.Page.1"};
    ScopedRegistryKey independentProgId{HKEY_CLASSES_ROOT, L"Outside.Page"};
};

class Registering : public testing::Test {
protected:
    Registering() {
        Require(registrator->put_DefaultHTML(B(L"en.htm")));
        Require(registrator->put_DefaultExecutable(B(L"en.exe")));
    }

    void PutClassId(const std::wstring& text) { Key(plugIn.Key() + L"\\CLSID").WriteString(nullptr, text); }

    const B name{L"Lumora"};
    const ScopedPlugIn plugIn{L"Lumora"};
    const ComPtr<I> registrator = plugIn.NewRegistrator();
};

TEST_F(Registering, WritesTheLayoutThatTheHostReads) {
    using Put = HRESULT (STDMETHODCALLTYPE I::*)(LONG, BSTR);
    using PutDefault = HRESULT (STDMETHODCALLTYPE I::*)(BSTR);
    using GetOne = HRESULT (STDMETHODCALLTYPE I::*)(LONG, BSTR*);
    const std::tuple<std::wstring, PutDefault, Put, GetOne> values[] = {
        {L"\\HTML", &I::put_DefaultHTML, &I::put_HTML, &I::get_HTML},
        {L"\\Directories\\DBName", &I::put_DefaultDBName, &I::put_DBName, &I::get_DBName},
        {L"\\Directories\\LVK", &I::put_DefaultLVKPath, &I::put_LVKPath, &I::get_LVKPath},
        {L"\\Directories\\Pictures", &I::put_DefaultPicturePath, &I::put_PicturePath, &I::get_PicturePath},
        {L"\\Directories\\Macros", &I::put_DefaultMacroPath, &I::put_MacroPath, &I::get_MacroPath},
        {L"\\Directories\\XSL", &I::put_DefaultXSLPath, &I::put_XSLPath, &I::get_XSLPath},
    };
    for (const auto& [subkey, putDefault, put, get] : values) {
        ASSERT_OK((registrator.Get()->*putDefault)(B(subkey)));
        ASSERT_OK((registrator.Get()->*put)(49, B(subkey + L"49")));
    }
    ASSERT_OK(registrator->RegisterHTMLPlugIn(name));

    const auto loaded = Create<I>(CLSID_PlugInRegistrator);
    ASSERT_OK(loaded->LoadRegistrationData(name));
    for (const auto& [subkey, putDefault, put, get] : values) {
        EXPECT_EQ(Text(plugIn.Key() + subkey), subkey);
        EXPECT_EQ(Text(plugIn.Key() + subkey, L"49"), subkey + L"49");
        EXPECT_EQ(Get(loaded, get, 1), subkey);
        EXPECT_EQ(Get(loaded, get, 49), subkey + L"49");
    }
    EXPECT_EQ(Key(plugIn.Key() + L"\\TimeStamp").ReadDword(L"TimeStamp"), 0x20240131u);
    EXPECT_TRUE(IsMarkedOpenIsSafe(plugIn.Key()));

    const std::wstring classKey = plugIn.ClassKey();
    for (const wchar_t* subkey : {L"", L"\\ProgID", L"\\VersionIndependentProgID"})
        EXPECT_EQ(Text(classKey + subkey), L"Orrelo20.PlugIn:Lumora");
    EXPECT_EQ(Text(classKey + L"\\InprocServer32"), com::ModulePath(GetModuleHandleW(L"KVXVantrel.dll")));
    EXPECT_TRUE(Exists(classKey + L"\\Programmable"));

    Key(classKey + L"\\InprocServer32").WriteString(nullptr, L"moved.dll");
    ASSERT_OK(registrator->RegisterHTMLPlugIn(name));
    EXPECT_EQ(plugIn.ClassKey(), classKey);
    EXPECT_EQ(Text(classKey + L"\\InprocServer32"), L"moved.dll");
}

TEST_F(Registering, EachKindHasItsTypeAndItsClass) {
    const OutsideClass version1(deployment::kVersion1PlugInClass);
    using Method = HRESULT (STDMETHODCALLTYPE I::*)(BSTR);
    const std::tuple<Method, tagPlugInDataType, long, const CLSID*> kinds[] = {
        {&I::RegisterNotInstalledPlugIn, PDT_LUMINAIREPLUGIN, 0, &deployment::kNotInstalledPlugInClass},
        {&I::RegisterVersion1PlugIn, PDT_LUMINAIREPLUGIN, 1, &deployment::kVersion1PlugInClass},
        {&I::RegisterHTMLPlugIn, PDT_LUMINAIREPLUGIN, 2, &deployment::kHtmlPlugInClass},
        {&I::RegisterHTMLPlugIn, PDT_LAMPPLUGIN, 2, &CLSID_HTMLPropertyPage},
        {&I::RegisterExecutablePlugIn, PDT_LUMINAIREPLUGIN, 4, nullptr},
    };
    for (const auto& [method, dataType, type, shownBy] : kinds) {
        SCOPED_TRACE(type);
        const ScopedPlugIn fresh(L"Lumora", dataType);
        ASSERT_OK(registrator->put_PlugInDataType(dataType));
        ASSERT_OK((registrator.Get()->*method)(name));
        EXPECT_EQ(Key(fresh.Key() + L"\\Installed").ReadDword(L"PlugInType"), DWORD(type));
        EXPECT_EQ(Text(fresh.Key() + L"\\HTML"), type == 0 || type == 2 ? L"en.htm" : L"<missing>");
        EXPECT_EQ(Text(fresh.Key() + L"\\Executable"), type == 4 ? L"en.exe" : L"<missing>");
        if (shownBy) {
            EXPECT_EQ(Get(registrator, &I::get_TreatAsCLSID, name), com::GuidText(*shownBy));
            EXPECT_EQ(Text(fresh.ClassKey() + L"\\AutoTreatAs"), com::GuidText(*shownBy));
        } else {
            EXPECT_HR(registrator->get_TreatAsCLSID(name, com::Bstr().Put()), kNotFound);
        }
    }
}

TEST_F(Registering, AScriptRegistersEachKindInTurn) {
    const OutsideClass version1(deployment::kVersion1PlugInClass);
    const OutsideClass page(kOtherClass);
    const std::string output = RunVbScript(R"(
        Set installer = CreateObject("Orrelo20.PlugInRegistrator")
        installer.DefaultHTML = "en.htm"
        installer.Executable(1031) = "de.exe"
        installer.DBName(49) = "D:\de.mdb"
        installer.TimeStamp = &H20240131
        Set host = CreateObject("Orrelo20.PlugInRegistrator")
        For kind = 0 To 4
            If kind = 0 Then installer.RegisterNotInstalledPlugIn "Lumora"
            If kind = 1 Then installer.RegisterHTMLPlugIn "Lumora"
            If kind = 2 Then installer.RegisterActiveXPlugIn "Lumora", WScript.Arguments(0)
            If kind = 3 Then installer.RegisterVersion1PlugIn "Lumora"
            If kind = 4 Then installer.RegisterExecutablePlugIn "Lumora"
            host.LoadRegistrationData "Lumora"
            shownBy = "-"
            If kind < 4 Then shownBy = installer.TreatAsCLSID("Lumora")
            WScript.Echo host.PlugInType, shownBy, host.Executable(1031), host.DBName(49)
        Next
    )",
                                           {page.id});
    // Loading stops early for a plug-in that is not installed and for a version-1 plug-in.
    const auto line = [](char type, const std::wstring& shownBy, const char* rest) {
        return type + (' ' + com::ToNarrow(shownBy)) + rest + '\n';
    };
    EXPECT_EQ(output, line('0', com::GuidText(deployment::kNotInstalledPlugInClass), "  ") +
                          line('2', com::GuidText(deployment::kHtmlPlugInClass), "  D:\\de.mdb") +
                          line('3', page.id, "  D:\\de.mdb") + line('1', version1.id, "  ") +
                          line('4', L"-", " de.exe D:\\de.mdb"));
}

TEST_F(Registering, AnActiveXPlugInNeedsAClassWithAProgId) {
    const std::wstring id = L"{5a1c7e02-3b4d-4f60-9a11-6c2e8047d35b}";
    EXPECT_HR(registrator->RegisterActiveXPlugIn(name, B(L"{nonsense}")), CO_E_CLASSSTRING);
    EXPECT_FALSE(Exists(plugIn.ClassKey() + L"\\TreatAs"));
    EXPECT_HR(registrator->RegisterActiveXPlugIn(name, B(id)), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(Get(registrator, &I::get_TreatAsCLSID, name), id);
    EXPECT_FALSE(Exists(plugIn.Key() + L"\\Directories"));

    const OutsideClass page(kOtherClass);
    ASSERT_OK(registrator->RegisterActiveXPlugIn(name, B(id)));
    EXPECT_TRUE(IsMarkedOpenIsSafe(L"Outside.Page.1") && IsMarkedOpenIsSafe(L"Outside.Page"));

    const ScopedPlugIn classless(L"Classless");
    ASSERT_OK(registrator->RegisterActiveXPlugIn(B(classless.Name()), nullptr));
    EXPECT_EQ(Key(classless.Key() + L"\\Installed").ReadDword(L"PlugInType"), 3u);
    EXPECT_FALSE(Exists(classless.ClassKey() + L"\\TreatAs"));
}

TEST_F(Registering, WhatIsRefusedWritesNothing) {
    const ScopedPlugIn user(L"UserDatabase");
    EXPECT_OK(registrator->RegisterHTMLPlugIn(B(user.Name())));
    EXPECT_FALSE(Exists(user.Key()));

    const B nested(L"Lumora\\Other");
    for (const auto method : std::initializer_list<HRESULT (STDMETHODCALLTYPE I::*)(BSTR)>{
             &I::RegisterHTMLPlugIn, &I::RegisterExecutablePlugIn, &I::RegisterNotInstalledPlugIn,
             &I::RegisterVersion1PlugIn, &I::UnregisterPlugIn, &I::LoadRegistrationData,
             &I::LoadLampPlugInRegistrationData}) {
        EXPECT_HR((registrator.Get()->*method)(nested), E_INVALIDARG);
    }
    EXPECT_HR(registrator->get_TreatAsCLSID(nested, com::Bstr().Put()), E_INVALIDARG);

    const auto fresh = plugIn.NewRegistrator();
    const auto expectRefused = [&](BSTR manufacturer) {
        EXPECT_HR(fresh->RegisterHTMLPlugIn(manufacturer), E_INVALIDARG);
        EXPECT_HR(fresh->RegisterExecutablePlugIn(manufacturer), E_INVALIDARG);
    };
    expectRefused(name);  // neither page nor program
    fresh->put_HTML(1031, B(L"de.htm"));
    fresh->put_Executable(1031, B(L"de.exe"));
    expectRefused(nullptr);
    fresh->put_TimeStamp(0);
    expectRefused(name);

    EXPECT_HR(fresh->put_PlugInDataType(PDT_NONE), E_INVALIDARG);
    EXPECT_HR(fresh->put_PlugInDataType(3), E_INVALIDARG);
    EXPECT_HR(fresh->get_TreatAsCLSID(name, nullptr), E_POINTER);
    EXPECT_HR(fresh->get_TreatAsCLSID(name, com::Bstr().Put()), kNotFound);
    EXPECT_HR(fresh->UnregisterPlugIn(name), kNotFound);
    EXPECT_FALSE(Exists(plugIn.Key()));
}

TEST_F(Registering, ReportsAKeyThatMayNotBeWritten) {
    const auto directories = Key(plugIn.Key() + L"\\Directories", KEY_ALL_ACCESS);
    SetAccessList(directories, L"D:P(A;;KR;;;WD)");
    const com::ScopeExit restore([&] { SetAccessList(directories, L"D:(A;;KA;;;WD)"); });
    EXPECT_HR(registrator->RegisterHTMLPlugIn(name), E_ACCESSDENIED);
    EXPECT_FALSE(Exists(plugIn.Key() + L"\\Installed"));
}

TEST_F(Registering, UnregisteringLeavesAPlaceholderWithANewClass) {
    ASSERT_OK(registrator->RegisterExecutablePlugIn(name));
    const std::wstring oldClass = plugIn.ClassKey();
    ASSERT_OK(registrator->UnregisterNotInstalledPlugIn(B(L"LUMORA")));

    EXPECT_FALSE(Exists(oldClass));
    EXPECT_FALSE(Exists(plugIn.Key() + L"\\Executable"));
    EXPECT_EQ(Text(plugIn.Key() + L"\\HTML"), L"<missing>");
    EXPECT_EQ(Key(plugIn.Key() + L"\\TimeStamp").ReadDword(L"TimeStamp"), 0u);
    EXPECT_EQ(Get(registrator, &I::get_TreatAsCLSID, name),
              com::GuidText(deployment::kNotInstalledPlugInClass));
}

TEST_F(Registering, ADamagedClassIdDeletesNothingAndIsReplaced) {
    const OutsideClass other(kOtherClass);
    for (const std::wstring& text : {std::wstring(), std::wstring(L"Orrelo20.PlugInRegistrator"),
                                     std::wstring(L"{}"), other.id + L"\\ProgID"}) {
        SCOPED_TRACE(com::ToNarrow(text));
        const ScopedPlugIn fresh(L"Lumora");
        PutClassId(text);
        ASSERT_HR(registrator->UnregisterPlugIn(name), com::FromWin32(ERROR_INVALID_DATA));
        EXPECT_HR(registrator->get_TreatAsCLSID(name, com::Bstr().Put()), kNotFound);
        EXPECT_EQ(Text(fresh.Key() + L"\\CLSID"), text);
        EXPECT_TRUE(Exists(L"CLSID\\" + other.id + L"\\ProgID"));

        ASSERT_OK(registrator->RegisterHTMLPlugIn(name));
        EXPECT_EQ(Text(fresh.ClassKey() + L"\\ProgID"), fresh.Key());
    }
}

TEST_F(Registering, AnotherClassIsNeitherRedirectedNorDeleted) {
    const OutsideClass other(kOtherClass);
    for (const auto method : {&I::RegisterHTMLPlugIn, &I::UnregisterPlugIn}) {
        const ScopedPlugIn fresh(L"Lumora");
        PutClassId(other.id);
        ASSERT_OK((registrator.Get()->*method)(name));
        EXPECT_EQ(Text(fresh.ClassKey() + L"\\ProgID"), fresh.Key());
        EXPECT_EQ(Text(L"CLSID\\" + other.id + L"\\ProgID"), L"Outside.Page.1");
        EXPECT_FALSE(Exists(L"CLSID\\" + other.id + L"\\TreatAs"));
    }
}

}  // namespace
}  // namespace vantrel::test
