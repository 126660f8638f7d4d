#include <cstring>
#include <span>
#include <stdexcept>
#include <utility>

#include <fmt/xchar.h>

#include "com/handle.h"
#include "com/module.h"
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

// Points a module's import of a function at another, and back when it goes.
class ImportReplacement {
public:
    ImportReplacement(HMODULE module, const char* dll, const char* function, void* replacement) {
        const auto base = reinterpret_cast<BYTE*>(module);
        const auto headers =
            reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports =
            headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto from = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
             from->Name; ++from) {
            if (_stricmp(reinterpret_cast<char*>(base + from->Name), dll) != 0) continue;
            auto name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + from->OriginalFirstThunk);
            auto address = reinterpret_cast<IMAGE_THUNK_DATA*>(base + from->FirstThunk);
            for (; name->u1.AddressOfData; ++name, ++address) {
                if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) continue;
                const auto byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<char*>(byName->Name), function) == 0) {
                    slot_ = reinterpret_cast<void**>(&address->u1.Function);
                }
            }
        }
        if (!slot_) throw std::runtime_error("no such import");
        original_ = Exchange(replacement);
    }
    ImportReplacement(const ImportReplacement&) = delete;
    ImportReplacement& operator=(const ImportReplacement&) = delete;
    ~ImportReplacement() { Exchange(original_); }

    void* Original() const noexcept { return original_; }

private:
    void* Exchange(void* function) const {
        DWORD protection = 0;
        if (!VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection))
            throw std::runtime_error("locked");
        void* const before = std::exchange(*slot_, function);
        VirtualProtect(slot_, sizeof *slot_, protection, &protection);
        return before;
    }

    void** slot_ = nullptr;
    void* original_ = nullptr;
};

const std::wstring kLibraryKey = L"TypeLib\\" + com::GuidText(LIBID_VANTRELLib) + L"\\";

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
    const std::wstring& library = kLibraryKey;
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

// The platform's own, while the DLL's import points at the one below.
HRESULT(STDAPICALLTYPE* platformUnregister)(REFGUID, WORD, WORD, LCID, SYSKIND) = nullptr;

// Windows answers TYPE_E_REGISTRYACCESS for a library that is not registered, where Wine says E_INVALIDARG.
HRESULT STDAPICALLTYPE UnregisterAsWindowsDoes(REFGUID library, WORD major, WORD minor, LCID locale,
                                               SYSKIND kind) {
    if (!Exists(kLibraryKey + fmt::format(L"{:x}.{:x}", major, minor))) return TYPE_E_REGISTRYACCESS;
    return platformUnregister(library, major, minor, locale, kind);
}

TEST(SelfRegistration, UnregisteringTwiceSucceedsAsOnWindows) {
    const com::ScopeExit restore([] { EXPECT_EQ(Register(BinaryPath(L"KVXVantrel.dll")), 0u); });
    const com::Library dll(LoadLibraryW(BinaryPath(L"KVXVantrel.dll").c_str()));
    const auto unregister = com::FindExport<HRESULT STDAPICALLTYPE()>(dll.Get(), "DllUnregisterServer");
    const ImportReplacement asWindows(dll.Get(), "OLEAUT32.dll", "UnRegisterTypeLib",
                                      reinterpret_cast<void*>(&UnregisterAsWindowsDoes));
    platformUnregister = reinterpret_cast<decltype(platformUnregister)>(asWindows.Original());

    ASSERT_OK(unregister());
    EXPECT_FALSE(Exists(kLibraryKey + L"1.10"));  // so the second time, it is not registered
    EXPECT_FALSE(Exists(L"CLSID\\" + com::GuidText(CLSID_Database)));
    EXPECT_OK(unregister());
}

}  // namespace
}  // namespace vantrel::test
