#pragma once

#include "com/ptr.h"

namespace vantrel {

// Loads the product that a storage holds, and asks it for an interface:
//
//     RETURN_IF_FAILED(LoadProductFromStorage(storage.Get(), IID_PPV_ARGS(&product)));
//
// The storage comes from a catalogue, a file or a download, and names the class that is to be fed its bytes.
// Unless that is the product class, or is treated as it, nothing is created and the result is E_NOINTERFACE.
HRESULT LoadProductFromStorage(IStorage* storage, REFIID iid, void** product) noexcept;

}  // namespace vantrel
