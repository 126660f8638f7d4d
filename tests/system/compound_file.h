#pragma once

#include <string>

#include "storage/global_storage.h"
#include "support/objects.h"

namespace vantrel::test {

// The bytes of a compound file after `edit` has worked on its root. No bytes stand for a new file.
template <class Edit>
std::string EditCompoundFile(std::string_view bytes, Edit edit) {
    CGlobalStorage file;
    Require(file.Assign({reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()}));
    ComPtr<IStorage> root;
    Require(file.GetStorage(root));
    edit(*root.Get());
    root = nullptr;
    const com::Bytes edited = file.ToBytes();
    return {edited.begin(), edited.end()};
}

}  // namespace vantrel::test
