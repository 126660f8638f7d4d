#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/stream_archive.h"

namespace vantrel {

// An archive on one stream of a package. A clone holds no storages, so it must not outlive its original.
class CPackageArchive final : public CStreamArchive {
public:
    explicit CPackageArchive(ArchiveMode mode) noexcept : CStreamArchive(mode) {}
    CPackageArchive(const CPackageArchive& other) : CStreamArchive(other) {}
    ~CPackageArchive() override { Close(); }

    // The stream path has "/" between its elements. Storing creates the package, the storages and the stream
    // where they are missing; a stream that exists is not emptied.
    void Open(const std::wstring& packagePath, std::wstring_view passPhrase, std::wstring_view streamPath);

    std::unique_ptr<CArchiveBase> Clone() const override;

private:
    void EnterStorage(const std::wstring& name);
    void EnterStream(const std::wstring& name);
    void Close() noexcept;

    // The root first. An element is usable only while all storages above it are open.
    std::vector<ComPtr<IStorage>> storages_;
};

bool PackageStreamExists(const std::wstring& packagePath, std::wstring_view streamPath,
                         std::wstring_view passPhrase = {});

}  // namespace vantrel
