// The binary that this code is linked into: its handle, its lock count and its type library.
#pragma once

#include <windows.h>

#include <string>

#include "com/ptr.h"

namespace com {

HMODULE ThisModule() noexcept;

// The module's full path; empty when Windows does not tell it.
std::wstring ModulePath(HMODULE module = ThisModule());

// An exported function of the given type, or null.
template <class Function>
Function* FindExport(HMODULE module, const char* name) noexcept {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The module must stay loaded while it is locked. Every live object holds one lock.
void LockModule() noexcept;
void UnlockModule() noexcept;
bool IsModuleLocked() noexcept;

// For DllMain. The toolchain's thread runtime, which is linked in, takes a thread-local slot and a few
// handles at each load, never gives them back, and ends the process when it gets no slot. So in a process
// that has used up a quarter of its slots, the module stays loaded for good.
void PinModuleIfSlotsRunLow() noexcept;

// The type library in the module's own resources, whether it is registered or not. Throws Error.
ComPtr<ITypeLib> ModuleTypeLibrary();

// That library's description of an interface or a class. Throws Error.
ComPtr<ITypeInfo> ModuleTypeInfo(REFGUID guid);

}  // namespace com
