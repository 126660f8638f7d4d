#include "com/server_class.h"

#include <comcat.h>
#include <objsafe.h>

#include <algorithm>
#include <array>
#include <string>

#include "com/result.h"
#include "com/scope_exit.h"
#include "com/text.h"
#include "idl/registrar.h"

namespace com {
namespace {

constexpr wchar_t kScriptType[] = L"REGISTRY";

std::array<CATID, 2> SafeCategories() {
    return {CATID_SafeForScripting, CATID_SafeForInitializing};
}

bool HasTypeLibrary() noexcept {
    return FindResourceW(ThisModule(), MAKEINTRESOURCEW(1), L"TYPELIB") != nullptr;
}

TLIBATTR TypeLibraryAttributes() {
    const ComPtr<ITypeLib> library = ModuleTypeLibrary();
    TLIBATTR* attributes = nullptr;
    ThrowIfFailed(library->GetLibAttr(&attributes));
    const ScopeExit release([&] { library->ReleaseTLibAttr(attributes); });
    return *attributes;
}

ComPtr<IRegistrar> RegistrarFor(REFCLSID id, const Registration& registration) {
    ComPtr<IRegistrar> registrar;
    ThrowIfFailed(CreateInstance(CLSID_Registrar, registrar));
    const auto replace = [&](const wchar_t* name, const std::wstring& text) {
        ThrowIfFailed(registrar->AddReplacement(name, text.c_str()));
    };
    replace(L"MODULE", DoubleQuotes(ModulePath(), L'\''));
    replace(L"CLSID", GuidText(id));
    replace(L"OLEMISC", std::to_wstring(registration.miscStatus));
    if (HasTypeLibrary()) replace(L"LIBID", GuidText(TypeLibraryAttributes().guid));
    return registrar;
}

}  // namespace

HRESULT ServerClass::Register() const {
    RETURN_IF_FAILED(RegistrarFor(id_, registration_)
                         ->ResourceRegister(ModulePath().c_str(), registration_.script, kScriptType));
    if (!registration_.safe) return S_OK;

    ComPtr<ICatRegister> manager;
    RETURN_IF_FAILED(com::CreateInstance(CLSID_StdComponentCategoriesMgr, manager));
    auto categories = SafeCategories();
    return manager->RegisterClassImplCategories(id_, categories.size(), categories.data());
}

HRESULT ServerClass::Unregister() const {
    if (registration_.safe) {
        ComPtr<ICatRegister> manager;
        RETURN_IF_FAILED(com::CreateInstance(CLSID_StdComponentCategoriesMgr, manager));
        auto categories = SafeCategories();
        // Fails for a class that is not registered, which is as good; the script deletes the whole key next.
        manager->UnRegisterClassImplCategories(id_, categories.size(), categories.data());
        // The manager leaves this key behind, and not every registrar deletes a key with unknown subkeys.
        RegDeleteKeyW(HKEY_CLASSES_ROOT, (L"CLSID\\" + GuidText(id_) + L"\\Implemented Categories").c_str());
    }
    return RegistrarFor(id_, registration_)
        ->ResourceUnregister(ModulePath().c_str(), registration_.script, kScriptType);
}

STDMETHODIMP ServerClass::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = iid == IID_IUnknown || iid == IID_IClassFactory ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) ServerClass::AddRef() {
    LockModule();
    return 2;
}

STDMETHODIMP_(ULONG) ServerClass::Release() {
    UnlockModule();
    return 1;
}

STDMETHODIMP ServerClass::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return Guard([&] { return create_(iid, object); });
}

STDMETHODIMP ServerClass::LockServer(BOOL lock) {
    lock ? LockModule() : UnlockModule();
    return S_OK;
}

HRESULT GetClassObject(std::span<ServerClass> classes, REFCLSID id, REFIID iid, void** factory) noexcept {
    if (!factory) return E_POINTER;
    *factory = nullptr;
    const auto row = std::ranges::find(classes, id, &ServerClass::Id);
    return row == classes.end() ? CLASS_E_CLASSNOTAVAILABLE : row->QueryInterface(iid, factory);
}

HRESULT RegisterServer(std::span<const ServerClass> classes) noexcept {
    return Guard([&] {
        for (const ServerClass& row : classes) RETURN_IF_FAILED(row.Register());
        if (!HasTypeLibrary()) return S_OK;
        return RegisterTypeLib(ModuleTypeLibrary().Get(), ModulePath().data(), nullptr);
    });
}

HRESULT UnregisterServer(std::span<const ServerClass> classes) noexcept {
    return Guard([&] {
        for (const ServerClass& row : classes) RETURN_IF_FAILED(row.Unregister());
        if (!HasTypeLibrary()) return S_OK;
        const TLIBATTR library = TypeLibraryAttributes();
        const HRESULT result = UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum,
                                                 library.lcid, library.syskind);
        // This is what Windows answers for a library that is not registered.
        return result == TYPE_E_REGISTRYACCESS ? S_OK : result;
    });
}

}  // namespace com
