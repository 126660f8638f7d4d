#pragma once

#include <string>

#include "com/handle.h"
#include "storage/archive.h"

namespace vantrel {

// An archive on a file. It throws plain Win32 codes; reading past the end is ERROR_HANDLE_EOF.
class CFileArchive final : public CArchiveBase {
public:
    explicit CFileArchive(ArchiveMode mode) noexcept : CArchiveBase(mode) {}
    CFileArchive(const CFileArchive& other);

    // Storing creates a missing file. Without `truncate` it overwrites from the start and keeps a longer
    // tail.
    void Open(const std::wstring& path, bool truncate = false);

    DWORD GetPosition() override;
    DWORD Seek(DWORD position) override;
    DWORD GetLength() override;
    HRESULT SetLength(DWORD length) override;
    std::unique_ptr<CArchiveBase> Clone() const override;
    void WriteBytes(const void* bytes, DWORD size) override;
    void ReadBytes(void* bytes, DWORD size) override;

    BOOL GetCreationTime(FILETIME* time) const { return GetFileTime(file_.Get(), time, nullptr, nullptr); }
    BOOL GetLastAccessTime(FILETIME* time) const { return GetFileTime(file_.Get(), nullptr, time, nullptr); }
    BOOL GetLastWriteTime(FILETIME* time) const { return GetFileTime(file_.Get(), nullptr, nullptr, time); }
    BOOL SetCreationTime(const FILETIME* time) { return SetFileTime(file_.Get(), time, nullptr, nullptr); }
    BOOL SetLastAccessTime(const FILETIME* time) { return SetFileTime(file_.Get(), nullptr, time, nullptr); }
    BOOL SetLastWriteTime(const FILETIME* time) { return SetFileTime(file_.Get(), nullptr, nullptr, time); }

private:
    HRESULT EndOfInputCode() const noexcept override { return ERROR_HANDLE_EOF; }

    DWORD Move(DWORD distance, DWORD origin);

    com::Handle file_;
};

}  // namespace vantrel
