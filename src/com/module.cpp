#include "com/module.h"

#include <atomic>

#include "com/result.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // set by the linker

namespace com {
namespace {

std::atomic<long> lockCount;

}  // namespace

HMODULE ThisModule() noexcept {
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

std::wstring ModulePath(HMODULE module) {
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::wstring path(size, L'\0');
        path.resize(GetModuleFileNameW(module, path.data(), size));
        if (path.size() < size) return path;
    }
}

void LockModule() noexcept {
    ++lockCount;
}

void UnlockModule() noexcept {
    --lockCount;
}

bool IsModuleLocked() noexcept {
    return lockCount > 0;
}

void PinModuleIfSlotsRunLow() noexcept {
    constexpr DWORD kSlotsOfProcess = TLS_MINIMUM_AVAILABLE + 1024;
    const DWORD lowestFree = TlsAlloc();
    if (lowestFree != TLS_OUT_OF_INDEXES) TlsFree(lowestFree);
    if (lowestFree < kSlotsOfProcess / 4) return;

    HMODULE pinned = nullptr;  // should this fail, the next load tries again
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<LPCWSTR>(ThisModule()), &pinned);
}

ComPtr<ITypeLib> ModuleTypeLibrary() {
    ComPtr<ITypeLib> library;
    ThrowIfFailed(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, &library));
    return library;
}

ComPtr<ITypeInfo> ModuleTypeInfo(REFGUID guid) {
    ComPtr<ITypeInfo> info;
    ThrowIfFailed(ModuleTypeLibrary()->GetTypeInfoOfGuid(guid, &info));
    return info;
}

}  // namespace com
