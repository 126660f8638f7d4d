#pragma once

#include <windows.h>

#include <string>

#include "com/ptr.h"

namespace vantrel {

// Walks the elements of a storage. One that is null or cannot be enumerated has none.
class CStorageEnumHelper {
public:
    explicit CStorageEnumHelper(IStorage* storage = nullptr) noexcept { Attach(storage); }

    void Attach(IStorage* storage) noexcept;

    // `type` is an STGTY. False at the end.
    bool Next(std::wstring& name, DWORD& type);

private:
    ComPtr<IStorage> storage_;  // the enumerator works only while its storage is open
    ComPtr<IEnumSTATSTG> elements_;
};

}  // namespace vantrel
