#include "luminaire/update/temporary_storage.h"

#include "com/result.h"
#include "storage/storage_modes.h"

namespace vantrel {
namespace {

// What a compound-file function would answer in the place of the Win32 call just made. The STG_E_ codes
// below 0x100 are those of Win32 under another facility.
HRESULT LastStorageError() noexcept {
    const DWORD code = GetLastError();
    if (code == ERROR_DIRECTORY) return STG_E_PATHNOTFOUND;
    if (code == ERROR_INVALID_NAME) return STG_E_INVALIDNAME;
    return code > 0 && code < 0x100 ? MAKE_HRESULT(SEVERITY_ERROR, FACILITY_STORAGE, code) : STG_E_WRITEFAULT;
}

}  // namespace

HRESULT TemporaryStorage::CreateInTempFolder() {
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(std::size(folder), folder);
    return length > 0 && length < std::size(folder) ? CreateIn(folder) : STG_E_PATHNOTFOUND;
}

HRESULT TemporaryStorage::CreateBeside(const std::wstring& path) {
    const size_t separator = path.find_last_of(L"\\/:");
    return CreateIn(separator == path.npos ? L"." : path.substr(0, separator + 1).c_str());
}

HRESULT TemporaryStorage::CreateIn(const wchar_t* folder) {
    Delete();
    wchar_t path[MAX_PATH];
    if (!GetTempFileNameW(folder, L"sld", 0, path)) return LastStorageError();
    path_ = path;
    return StgCreateDocfile(path, kCreateMode, 0, &storage_);
}

HRESULT TemporaryStorage::MoveTo(const std::wstring& path) noexcept {
    storage_ = nullptr;
    if (!MoveFileExW(path_.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return LastStorageError();
    path_.clear();
    return S_OK;
}

void TemporaryStorage::Swap(TemporaryStorage& other) noexcept {
    storage_.Swap(other.storage_);
    path_.swap(other.path_);
}

void TemporaryStorage::Delete() noexcept {
    storage_ = nullptr;
    if (!path_.empty()) DeleteFileW(path_.c_str());
    path_.clear();
}

}  // namespace vantrel
