/*
 * Carries archive reads and writes over to a Win32 file handle and turns a failed call into a
 * thrown CArchiveBaseException. The archive's mode picks the access in Open, and the other methods
 * work on the handle stored there. They share its file pointer: reads and writes advance it, Seek
 * and SetLength place it, and GetLength leaves it alone.
 */
#include "storage/file_archive.h"

namespace vantrel {
namespace {

void CheckWin32(BOOL succeeded) {
    if (!succeeded) throw CArchiveBaseException(GetLastError());
}

}  // namespace

// The duplicate handle refers to the same open file, pointer included, so a seek or read through
// one archive moves the other too.
CFileArchive::CFileArchive(const CFileArchive& other) : CArchiveBase(other) {
    if (!other.file_) return;
    const HANDLE process = GetCurrentProcess();
    CheckWin32(
        DuplicateHandle(process, other.file_.Get(), process, file_.Put(), 0, TRUE, DUPLICATE_SAME_ACCESS));
}

void CFileArchive::Open(const std::wstring& path, bool truncate) {
    const DWORD access = IsLoading() ? GENERIC_READ : GENERIC_WRITE;
    const DWORD disposition = IsLoading() ? OPEN_EXISTING : truncate ? CREATE_ALWAYS : OPEN_ALWAYS;
    com::Handle file(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    CheckWin32(file.Get() != nullptr);
    file_ = std::move(file);
}

// `distance` widens without a sign: 0xFFFFFFF0 moves nearly 4 GB forward, not 16 bytes back.
DWORD CFileArchive::Move(DWORD distance, DWORD origin) {
    LARGE_INTEGER position{};
    CheckWin32(SetFilePointerEx(file_.Get(), {.QuadPart = distance}, &position, origin));
    return position.LowPart;
}

DWORD CFileArchive::GetPosition() {
    return Move(0, FILE_CURRENT);
}

DWORD CFileArchive::Seek(DWORD position) {
    return Move(position, FILE_BEGIN);
}

DWORD CFileArchive::GetLength() {
    LARGE_INTEGER size{};
    CheckWin32(GetFileSizeEx(file_.Get(), &size));
    return size.LowPart;
}

HRESULT CFileArchive::SetLength(DWORD length) {
    // SetEndOfFile cuts or extends at the file pointer, so the seek must come first.
    Seek(length);
    CheckWin32(SetEndOfFile(file_.Get()));
    return S_OK;
}

std::unique_ptr<CArchiveBase> CFileArchive::Clone() const {
    return std::make_unique<CFileArchive>(*this);
}

void CFileArchive::WriteBytes(const void* bytes, DWORD size) {
    DWORD written = 0;
    SetLastError(ERROR_WRITE_FAULT);  // for a short write that names no reason
    CheckWin32(WriteFile(file_.Get(), bytes, size, &written, nullptr) && written == size);
}

void CFileArchive::ReadBytes(void* bytes, DWORD size) {
    DWORD read = 0;
    CheckWin32(ReadFile(file_.Get(), bytes, size, &read, nullptr));
    // At the end of a file ReadFile succeeds with a smaller count, so only the count shows it.
    if (read < size) throw CArchiveBaseException(EndOfInputCode());
}

}  // namespace vantrel
