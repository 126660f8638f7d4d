#include "storage/stream_archive.h"

namespace vantrel {

IStream& CStreamArchive::Stream() const {
    if (!stream_) throw CArchiveBaseException(E_POINTER);
    return *stream_.Get();
}

DWORD CStreamArchive::Move(DWORD distance, STREAM_SEEK origin) {
    ULARGE_INTEGER position{};
    Check(Stream().Seek({.QuadPart = distance}, origin, &position));
    return position.LowPart;
}

DWORD CStreamArchive::GetPosition() {
    return Move(0, STREAM_SEEK_CUR);
}

DWORD CStreamArchive::Seek(DWORD position) {
    return Move(position, STREAM_SEEK_SET);
}

DWORD CStreamArchive::GetLength() {
    STATSTG status{};
    Check(Stream().Stat(&status, STATFLAG_NONAME));
    return status.cbSize.LowPart;
}

HRESULT CStreamArchive::SetLength(DWORD length) {
    return stream_ ? stream_->SetSize({.QuadPart = length}) : E_POINTER;
}

std::unique_ptr<CArchiveBase> CStreamArchive::Clone() const {
    return std::make_unique<CStreamArchive>(*this);
}

void CStreamArchive::WriteBytes(const void* bytes, DWORD size) {
    if (size == 0) return;  // `bytes` may be null then, which streams refuse
    ULONG written = 0;
    Check(Stream().Write(bytes, size, &written));
    if (written < size) throw CArchiveBaseException(STG_E_WRITEFAULT);
}

void CStreamArchive::ReadBytes(void* bytes, DWORD size) {
    if (size == 0) return;
    ULONG read = 0;
    Check(Stream().Read(bytes, size, &read));
    if (read < size) throw CArchiveBaseException(EndOfInputCode());
}

}  // namespace vantrel
