/*
 * Opens and creates packages and decides between the plain and the encrypted form. OpenPackageFile
 * and CreatePackageFile check the path and pass on to OpenPackageStorage and CreatePackageStorage,
 * which make that decision. CPackageHelper joins the two: it opens first and creates only where
 * the file is known to be missing.
 */
#include "storage/package.h"

#include <shlwapi.h>

#include <algorithm>

#include "com/result.h"
#include "storage/encrypted_lock_bytes.h"
#include "storage/storage_modes.h"

namespace vantrel {
namespace {

constexpr HRESULT kFileNotFound = com::FromWin32(ERROR_FILE_NOT_FOUND);

// "C:/My%20Files/a" becomes "C:\My Files\a". Other escapes stay as they are.
std::wstring ToFilePath(std::wstring path) {
    constexpr std::wstring_view kBlank = L"%20";
    for (size_t at = 0; (at = path.find(kBlank, at)) != path.npos;) path.replace(at, kBlank.size(), L" ");
    std::ranges::replace(path, L'/', L'\\');
    return path;
}

// Stricter than !PathFileExists, which also holds for a file that cannot be reached just now.
bool IsMissing(const std::wstring& path) {
    // A file that exists but is denied or in use gives another error code, and so does not count
    // as missing.
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD reason = GetLastError();
    return reason == ERROR_FILE_NOT_FOUND || reason == ERROR_PATH_NOT_FOUND;
}

}  // namespace

HRESULT OpenPackageFile(const std::wstring& path, std::wstring_view passPhrase, ComPtr<IStorage>& root,
                        bool readOnly) noexcept {
    return com::Guard([&] {
        root = nullptr;
        const std::wstring file = ToFilePath(path);
        if (!PathFileExistsW(file.c_str()) || PathIsRelativeW(file.c_str())) return kFileNotFound;
        return OpenPackageStorage(file, passPhrase, root, readOnly);
    });
}

HRESULT CreatePackageFile(const std::wstring& path, std::wstring_view passPhrase,
                          ComPtr<IStorage>& root) noexcept {
    root = nullptr;
    // The raw path is tested, so "C:/a" is refused here although OpenPackageFile would accept it.
    if (path.find(L'\\') == path.npos) return kFileNotFound;
    return CreatePackageStorage(path, passPhrase, root);
}

HRESULT OpenPackageStorage(const std::wstring& path, std::wstring_view passPhrase, ComPtr<IStorage>& root,
                           bool readOnly) noexcept {
    root = nullptr;
    // A file that is no compound file is taken for an encrypted one. With a wrong pass phrase it
    // decrypts to noise, which then fails to open as a storage.
    if (!passPhrase.empty() && StgIsStorageFile(path.c_str()) != S_OK) {
        return OpenEncryptedStorage(path, passPhrase, root, readOnly);
    }
    // Read-only opening of a plain package lets others read it at the same time.
    const DWORD mode = readOnly ? STGM_READ | STGM_SHARE_DENY_WRITE : ExclusiveMode(false);
    return StgOpenStorageEx(path.c_str(), mode, STGFMT_ANY, 0, nullptr, nullptr, IID_PPV_ARGS(&root));
}

HRESULT CreatePackageStorage(const std::wstring& path, std::wstring_view passPhrase,
                             ComPtr<IStorage>& root) noexcept {
    root = nullptr;
    if (!passPhrase.empty()) return CreateEncryptedStorage(path, passPhrase, root);
    return StgCreateDocfile(path.c_str(), kCreateMode, 0, &root);
}

HRESULT OpenStorageStream(const std::wstring& name, IStorage* parent, ComPtr<IStream>& stream,
                          bool readOnly) noexcept {
    if (!parent) return E_INVALIDARG;
    // Whatever `stream` held is released before the call, so it is gone even if the opening fails.
    return parent->OpenStream(name.c_str(), nullptr, ExclusiveMode(readOnly), 0,
                              stream.ReleaseAndGetAddressOf());
}

HRESULT OpenSubStorage(const std::wstring& name, IStorage* parent, ComPtr<IStorage>& storage,
                       bool readOnly) noexcept {
    if (!parent) return E_INVALIDARG;
    return parent->OpenStorage(name.c_str(), nullptr, ExclusiveMode(readOnly), nullptr, 0,
                               storage.ReleaseAndGetAddressOf());
}

CPackageHelper::CPackageHelper(const std::wstring& path, std::wstring_view passPhrase,
                               bool readOnly) noexcept {
    result_ = com::Guard([&] {
        // For "C:\a%20b", opening looks for "C:\a b" while creating would write "C:\a%20b" itself.
        // An existing relative path also fails to open as not found, and IsMissing keeps it from
        // being replaced.
        const HRESULT opened = OpenPackageFile(path, passPhrase, root_, readOnly);
        // Opening and creating read the path differently, so neither reading may name a file.
        const bool create = FAILED(opened) && !readOnly && IsMissing(path) && IsMissing(ToFilePath(path));
        return create ? CreatePackageFile(path, passPhrase, root_) : opened;
    });
}

}  // namespace vantrel
