#include <span>

#include "com/scope_exit.h"
#include "com/text.h"
#include "idl/vantrel.h"
#include "support/assertions.h"
#include "support/files.h"
#include "support/process.h"
#include "support/scoped_registry.h"

namespace vantrel::test {
namespace {

struct RegisteredClass {
    const CLSID& id;
    std::wstring progId;
    std::wstring description;
    int bitmap = 0;  // of a control
};

const RegisteredClass kClasses[] = {
    {CLSID_Database, L"Orrelo20.Database", L"Orrelo 2.0 Database Class"},
    {CLSID_PlugInRegistrator, L"Orrelo20.PlugInRegistrator", L"Orrelo 2.0 PlugInRegistrator Class"},
    {CLSID_StdQuery, L"Orrelo20.StdQuery", L"Orrelo 2.0 StdQuery Class"},
    {CLSID_ULDCreator, L"Orrelo20.ULDCreator", L"Orrelo 2.0 ULDCreator Class"},
    {CLSID_ULDView, L"Orrelo20.ULDView", L"Orrelo 2.0 ULDView Class", 104},
    {CLSID_DatabaseListBox, L"Orrelo20.DatabaseListBox", L"Orrelo DatabaseListBox Class", 109},
    {CLSID_DatabaseComboBox, L"Orrelo20.DatabaseComboBox", L"Orrelo DatabaseComboBox Class", 111},
    {CLSID_PlugInHelper, L"Orrelo20.PlugInHelper", L"Orrelo PlugInHelper Class"},
    {CLSID_DatabaseEdit, L"Orrelo20.DatabaseEdit", L"Orrelo DatabaseEdit Class", 114},
    {CLSID_HTMLPropertyPage, L"Orrelo.HTMLPropertyPage", L"Orrelo HTMLPropertyPage Class"},
    {CLSID_LampPlugInSelector, L"Orrelo.LampPlugInSelector", L"Orrelo LampPlugInSelector Class", 117},
    {CLSID_SLDHelper, L"Orrelo.SLDHelper", L"Orrelo SLDHelper Class"},
};

std::wstring Text(const std::wstring& path, const wchar_t* name = nullptr) {
    return RegistryText(HKEY_CLASSES_ROOT, path, name);
}

bool Exists(const std::wstring& path) {
    return KeyExists(HKEY_CLASSES_ROOT, path);
}

DWORD Register(const std::wstring& dll) {
    return Process({L"regsvr32", L"/s", dll}).WaitForExitCode();
}

void ExpectRegistered(const RegisteredClass& registered, const std::wstring& dll) {
    const auto& [classId, progId, description, bitmap] = registered;
    SCOPED_TRACE(com::ToNarrow(progId));
    const std::wstring id = com::GuidText(classId);
    const std::wstring key = L"CLSID\\" + id;

    for (const std::wstring& named : {progId, progId + L".1"}) {
        EXPECT_EQ(Text(named), description);
        EXPECT_EQ(Text(named + L"\\CLSID"), id);
    }
    EXPECT_EQ(Text(progId + L"\\CurVer"), progId + L".1");
    EXPECT_EQ(Exists(progId + L".1\\Insertable"), classId == CLSID_ULDView);

    EXPECT_EQ(Text(key), description);
    EXPECT_EQ(Text(key + L"\\ProgID"), progId + L".1");
    EXPECT_EQ(Text(key + L"\\VersionIndependentProgID"), progId);
    EXPECT_EQ(Text(key + L"\\InprocServer32"), dll);
    EXPECT_EQ(Text(key + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    EXPECT_EQ(Text(key + L"\\TypeLib"), com::GuidText(LIBID_VANTRELLib));
    EXPECT_TRUE(Exists(key + L"\\Programmable"));
    for (const wchar_t* safe :
         {L"{7DD95801-9882-11CF-9FA9-00AA006C42C4}", L"{7DD95802-9882-11CF-9FA9-00AA006C42C4}"}) {
        EXPECT_EQ(Exists(key + L"\\Implemented Categories\\" + safe), classId != CLSID_HTMLPropertyPage);
    }

    EXPECT_EQ(Exists(key + L"\\Control"), bitmap != 0);
    if (bitmap == 0) return;
    const bool visible = classId != CLSID_LampPlugInSelector;
    EXPECT_EQ(Exists(key + L"\\Insertable"), visible);
    EXPECT_EQ(Text(key + L"\\ToolboxBitmap32"), dll + L", " + std::to_wstring(bitmap));
    EXPECT_EQ(Text(key + L"\\MiscStatus"), L"0");
    EXPECT_EQ(Text(key + L"\\MiscStatus\\1"), visible ? L"131473" : L"132497");
    EXPECT_EQ(Text(key + L"\\Version"), L"1.0");
}

TEST(SelfRegistration, Regsvr32WritesTheKeysForACopyOfTheDllAndTakesThemAway) {
    const com::ScopeExit restore([] { EXPECT_EQ(Register(BinaryPath(L"KVXVantrel.dll")), 0u); });
    const ScratchFolder folder;
    const std::wstring dll =
        folder.Write(L"Ann's lights\\KVXVantrel.dll", ReadWholeFile(BinaryPath(L"KVXVantrel.dll")));
    const std::wstring library = L"TypeLib\\" + com::GuidText(LIBID_VANTRELLib) + L"\\";
    const std::wstring current = L"1.10";  // 1.16: the registry counts in hexadecimal

    ASSERT_EQ(Register(dll), 0u);
    for (const RegisteredClass& registered : kClasses) ExpectRegistered(registered, dll);
    EXPECT_EQ(Text(library + current), L"Orrelo 2.0 Vantrel Typbibliothek");
    const std::wstring versions[] = {current, L"1.0", L"1.5", L"1.6", L"1.7", L"1.8"};
    for (const std::wstring& version : versions) EXPECT_EQ(Text(library + version + L"\\0\\win32"), dll);
    for (const std::wstring& older : std::span(versions).subspan(1)) {
        EXPECT_EQ(Text(library + older), L"Orrelo 2.0 Vantrel " + older + L" Typbibliothek");
        EXPECT_EQ(Text(library + older + L"\\Flags"), L"0");
    }

    ASSERT_EQ(Process({L"regsvr32", L"/s", L"/u", dll}).WaitForExitCode(), 0u);
    for (const RegisteredClass& registered : kClasses) {
        EXPECT_FALSE(Exists(registered.progId) || Exists(registered.progId + L".1") ||
                     Exists(L"CLSID\\" + com::GuidText(registered.id)))
            << registered.progId;
    }
    for (const std::wstring& version : versions) EXPECT_FALSE(Exists(library + version)) << version;
}

}  // namespace
}  // namespace vantrel::test
