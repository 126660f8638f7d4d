// A package is a compound file, plain or encrypted as a whole. An empty pass phrase is none.
//
// An encrypted package is worked on in memory. A writable one reaches its file when the last reference to it
// is released, not on Commit, and nobody learns whether that succeeded.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "com/ptr.h"

namespace vantrel {

// Takes the path as a URL has it, with "/" and "%20". A relative path counts as a missing file.
HRESULT OpenPackageFile(const std::wstring& path, std::wstring_view passPhrase, ComPtr<IStorage>& root,
                        bool readOnly) noexcept;

// Takes the path as it is, which must have a "\". Replaces an existing file.
HRESULT CreatePackageFile(const std::wstring& path, std::wstring_view passPhrase,
                          ComPtr<IStorage>& root) noexcept;

// The same two without rules for the path. A plain package opens whatever the pass phrase.
HRESULT OpenPackageStorage(const std::wstring& path, std::wstring_view passPhrase, ComPtr<IStorage>& root,
                           bool readOnly) noexcept;
HRESULT CreatePackageStorage(const std::wstring& path, std::wstring_view passPhrase,
                             ComPtr<IStorage>& root) noexcept;

// One element of a storage, usable only while that storage is open.
HRESULT OpenStorageStream(const std::wstring& name, IStorage* parent, ComPtr<IStream>& stream,
                          bool readOnly) noexcept;
HRESULT OpenSubStorage(const std::wstring& name, IStorage* parent, ComPtr<IStorage>& storage,
                       bool readOnly) noexcept;

// Opens a package. A writable one is created when there is no such file, and never over one that won't open.
class CPackageHelper {
public:
    CPackageHelper(const std::wstring& path, std::wstring_view passPhrase, bool readOnly) noexcept;

    HRESULT Result() const noexcept { return result_; }
    IStorage* Root() const noexcept { return root_.Get(); }  // null after a failure

private:
    ComPtr<IStorage> root_;
    HRESULT result_;
};

}  // namespace vantrel
