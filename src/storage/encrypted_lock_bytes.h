// Compound files that are decrypted into memory. A writable one is encrypted back, under the pass phrase that
// it was opened with, when its last reference goes.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "com/ptr.h"

namespace vantrel {

HRESULT OpenEncryptedStorage(const std::wstring& path, std::wstring_view passPhrase, ComPtr<IStorage>& root,
                             bool readOnly) noexcept;
HRESULT CreateEncryptedStorage(const std::wstring& path, std::wstring_view passPhrase,
                               ComPtr<IStorage>& root) noexcept;

}  // namespace vantrel
