// Saving COM objects into storages and loading them again, through their IPersistStorage.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "com/ptr.h"

namespace vantrel {

// Says whether a class that stored bytes name may be created. Those bytes come from outside, and could name
// any class of the machine.
using ClassFilter = std::function<bool(REFCLSID)>;

// A null object or storage is E_INVALIDARG throughout.
HRESULT SaveObjectToStorage(IUnknown* object, IStorage* storage) noexcept;
HRESULT SaveObjectToNewSubStorage(IUnknown* object, IStorage* parent, const std::wstring& name) noexcept;
HRESULT LoadObjectFromStorage(IStorage* storage, IUnknown* object) noexcept;

// Creates and loads an object of the storage's class. A class that is not accepted gives E_NOINTERFACE before
// anything is created.
HRESULT CreateObjectFromStorage(IStorage* storage, const ClassFilter& accepts,
                                ComPtr<IUnknown>& object) noexcept;

}  // namespace vantrel
