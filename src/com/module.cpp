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
