#pragma once

#include <string>

#include "com/registry_key.h"

namespace vantrel {

// Creates registry keys that every user may change, so that a plug-in which an administrator installed can be
// updated by whoever uses it.
class PlugInKeySecurity {
public:
    // Where the access list cannot be built, keys inherit their parent's.
    PlugInKeySecurity() noexcept;

    // A key that exists is opened, and keeps its access list.
    HRESULT CreateKey(com::RegistryKey& key, HKEY parent, const std::wstring& name,
                      REGSAM access) const noexcept;

private:
    com::LocalMemory<PACL> accessList_;
};

}  // namespace vantrel
