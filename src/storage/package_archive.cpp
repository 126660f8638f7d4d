/*
 * Puts an archive on one stream inside a package, reached by a path of storage names separated by
 * "/". The storages on the way stay in `storages_`, outermost first, because an inner element is
 * usable only while its parents are open. Storing creates elements that cannot be opened; loading
 * opens the package read-only and fails instead.
 */
#include "storage/package_archive.h"

#include "storage/package.h"
#include "storage/storage_modes.h"

namespace vantrel {

void CPackageArchive::Open(const std::wstring& packagePath, std::wstring_view passPhrase,
                           std::wstring_view streamPath) {
    // Lets go of the previous package first, which may be the same file and held exclusively.
    Close();
    const CPackageHelper package(packagePath, passPhrase, IsLoading());
    Check(package.Result());
    // Takes a reference of its own, as `package` ends with this function.
    storages_.emplace_back(package.Root());

    for (size_t slash; (slash = streamPath.find(L'/')) != streamPath.npos;
         streamPath.remove_prefix(slash + 1)) {
        // Empty names are skipped: "/a//b" enters storage "a" and then stream "b".
        if (slash > 0) EnterStorage(std::wstring(streamPath.substr(0, slash)));
    }
    EnterStream(std::wstring(streamPath));
}

void CPackageArchive::EnterStorage(const std::wstring& name) {
    IStorage* parent = storages_.back().Get();
    ComPtr<IStorage> storage;
    HRESULT result = OpenSubStorage(name, parent, storage, IsLoading());
    if (FAILED(result) && !IsLoading())
        result = parent->CreateStorage(name.c_str(), kCreateMode, 0, 0, &storage);
    Check(result);
    storages_.push_back(storage);
}

void CPackageArchive::EnterStream(const std::wstring& name) {
    IStorage* parent = storages_.back().Get();
    ComPtr<IStream> stream;
    HRESULT result = OpenStorageStream(name, parent, stream, IsLoading());
    if (FAILED(result) && !IsLoading())
        result = parent->CreateStream(name.c_str(), kCreateMode, 0, 0, &stream);
    Check(result);
    AttachStream(stream.Get());
}

void CPackageArchive::Close() noexcept {
    // From the inside out, so that everything is in the root by the time an encrypted package is written.
    AttachStream(nullptr);
    while (!storages_.empty()) storages_.pop_back();
}

std::unique_ptr<CArchiveBase> CPackageArchive::Clone() const {
    return std::make_unique<CPackageArchive>(*this);
}

bool PackageStreamExists(const std::wstring& packagePath, std::wstring_view streamPath,
                         std::wstring_view passPhrase) {
    try {
        // Loading mode keeps the test from creating anything. A wrong pass phrase or a file in use
        // also throws, so false does not prove that the stream is absent.
        CPackageArchive(ArchiveLoad).Open(packagePath, passPhrase, streamPath);
        return true;
    } catch (const CArchiveBaseException&) {
        return false;
    }
}

}  // namespace vantrel
