#include "luminaire/writer/replaced_files.h"

#include <windows.h>

#include "com/result.h"
#include "luminaire/file_names.h"

namespace vantrel {
namespace {

// Windows takes "NUL" and "LPT1.jpg" for devices, in whichever folder they stand.
bool IsDeviceName(const std::wstring& name) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetFullPathNameW((L"C:\\" + name).c_str(), MAX_PATH, path, nullptr);
    return length < MAX_PATH && std::wstring_view(path, length).starts_with(LR"(\\.\)");
}

// Windows drops the dots and blanks at a name's end, so nothing but those would name a folder.
bool IsFileName(const std::wstring& name) {
    return name.find_first_not_of(L". ") != name.npos && !IsDeviceName(name);
}

}  // namespace

// Backwards, so that a file that was replaced twice ends as it was at first.
ReplacedFiles::~ReplacedFiles() {
    for (auto backup = backups_.rbegin(); backup != backups_.rend(); ++backup) {
        if (!committed_) CopyFileW(backup->copy.c_str(), backup->path.c_str(), FALSE);
        DeleteFileW(backup->copy.c_str());
    }
}

std::wstring ReplacedFiles::Prepare(const std::wstring& folder, const std::wstring& name) {
    if (!IsFileName(name)) throw com::Error(com::FromWin32(ERROR_INVALID_NAME));
    const std::wstring path = JoinPath(folder, name);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return path;
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    }

    // The copy is a precaution: a write is not refused for want of it.
    wchar_t temporaryFolder[MAX_PATH + 1];
    wchar_t copy[MAX_PATH];
    if (GetTempPathW(std::size(temporaryFolder), temporaryFolder) &&
        GetTempFileNameW(temporaryFolder, L"uld", 0, copy)) {
        if (CopyFileW(path.c_str(), copy, FALSE)) {
            backups_.push_back({path, copy});
        } else {
            DeleteFileW(copy);
        }
    }
    return path;
}

}  // namespace vantrel
