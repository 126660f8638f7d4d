/*
 * Moves whole files, streams and compound files in and out of byte buffers. A plain file is read
 * by opening a shell stream on it and draining that stream. A compound file lives in the caller's
 * buffer: LockBytes presents the buffer to OLE structured storage as if it were a disk, so what
 * the storage writes lands there directly. The free functions throw on failure, while the
 * LockBytes methods answer with HRESULTs, because it is OLE that calls them.
 */
#include "standins/model/files.h"

#include <shlwapi.h>

#include <algorithm>

#include "com/object.h"

namespace model_standin {
namespace {

// The system's own ILockBytes grows by memory that it does not clear, which would show in a file's unused
// bytes.
class LockBytes final : public com::Object<LockBytes, ILockBytes> {
public:
    explicit LockBytes(com::Bytes& bytes) : bytes_(bytes) {}

    // An offset past the end is clamped to the size, so such a read succeeds with 0 bytes, and a
    // read across the end is cut short. With 100 bytes held, a read of 50 at offset 80 copies 20.
    STDMETHODIMP ReadAt(ULARGE_INTEGER offset, void* buffer, ULONG size, ULONG* read) override {
        const auto rest = std::span(bytes_).subspan(std::min<ULONGLONG>(offset.QuadPart, bytes_.size()));
        const size_t count = std::min<size_t>(size, rest.size());
        std::ranges::copy(rest.first(count), static_cast<BYTE*>(buffer));
        if (read) *read = count;
        return S_OK;
    }

    STDMETHODIMP WriteAt(ULARGE_INTEGER offset, const void* buffer, ULONG size, ULONG* written) override {
        const ULARGE_INTEGER end{.QuadPart = offset.QuadPart + size};
        // Growing has to come first, since the copy below checks no bounds. Writing 10 bytes at
        // offset 95 into a buffer of 100 first makes it 105.
        if (end.QuadPart > bytes_.size()) RETURN_IF_FAILED(SetSize(end));
        std::copy_n(static_cast<const BYTE*>(buffer), size, bytes_.begin() + offset.LowPart);
        if (written) *written = size;
        return S_OK;
    }

    // Sizes of 4 GB and more are refused as a full medium. The resize can throw, which must not
    // reach OLE, hence the Guard.
    STDMETHODIMP SetSize(ULARGE_INTEGER size) override {
        return com::Guard([&] {
            if (size.HighPart) return STG_E_MEDIUMFULL;
            bytes_.resize(size.LowPart);
            return S_OK;
        });
    }

    // The name stays null, so the flag by which a caller declines it needs no check.
    STDMETHODIMP Stat(STATSTG* status, DWORD) override {
        *status = {};
        status->type = STGTY_LOCKBYTES;
        status->cbSize.QuadPart = bytes_.size();
        return S_OK;
    }

    // Each write is already in the buffer, so there is nothing to flush.
    STDMETHODIMP Flush() override { return S_OK; }
    // Stat reports no supported locks, and both lock methods refuse accordingly.
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
        return STG_E_INVALIDFUNCTION;
    }

private:
    com::Bytes& bytes_;
};

ComPtr<IStream> OpenFileStream(const wchar_t* path, DWORD mode) {
    if (!path || !*path) throw com::Error(E_INVALIDARG);
    ComPtr<IStream> stream;
    com::ThrowIfFailed(SHCreateStreamOnFileW(path, mode, &stream));
    return stream;
}

}  // namespace

ComPtr<IStream> MemoryStream(std::span<const BYTE> bytes) {
    ComPtr<IStream> stream;
    // TRUE makes the stream free its memory along with its last reference.
    com::ThrowIfFailed(CreateStreamOnHGlobal(nullptr, TRUE, &stream));
    if (!bytes.empty()) com::ThrowIfFailed(stream->Write(bytes.data(), bytes.size(), nullptr));
    // Writing leaves the position at the end, and the receiver expects to read from the first
    // byte.
    com::ThrowIfFailed(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    return stream;
}

com::Bytes ReadStream(IStream& stream) {
    // In pieces, because the size that a damaged compound file states may be anything.
    constexpr ULONG kPiece = 16 * 1024;
    com::ThrowIfFailed(stream.Seek({}, STREAM_SEEK_SET, nullptr));
    com::Bytes bytes;
    // A piece that comes back short ends the loop. 40000 bytes arrive as 16384, 16384 and 7232,
    // while exactly 16384 bytes take a second read that returns 0.
    for (ULONG read = kPiece; read == kPiece;) {
        const size_t filled = bytes.size();
        bytes.resize(filled + kPiece);
        com::ThrowIfFailed(stream.Read(&bytes[filled], kPiece, &read));
        bytes.resize(filled + read);
    }
    return bytes;
}

com::Bytes ReadWholeFile(const wchar_t* path) {
    // The temporary pointer keeps the stream alive until ReadStream has returned.
    return ReadStream(*OpenFileStream(path, STGM_READ | STGM_SHARE_DENY_NONE).Get());
}

void WriteWholeFile(const wchar_t* path, std::span<const BYTE> bytes) {
    const auto file = OpenFileStream(path, STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE);
    com::ThrowIfFailed(file->Write(bytes.data(), bytes.size(), nullptr));
}

ComPtr<IStorage> CreateCompoundFile(com::Bytes& bytes) {
    ComPtr<IStorage> storage;
    com::ThrowIfFailed(StgCreateDocfileOnILockBytes(
        com::Make<LockBytes>(bytes).Get(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &storage));
    return storage;
}

ComPtr<IStorage> OpenCompoundFile(com::Bytes& bytes) {
    if (!IsCompoundFile(bytes)) throw com::Error(STG_E_INVALIDHEADER);
    ComPtr<IStorage> storage;
    com::ThrowIfFailed(StgOpenStorageOnILockBytes(com::Make<LockBytes>(bytes).Get(), nullptr,
                                                  STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0, &storage));
    return storage;
}

bool IsCompoundFile(std::span<const BYTE> bytes) {
    constexpr BYTE kSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    // A buffer shorter than the signature differs in length and so compares unequal, which makes
    // an empty one simply no compound file.
    return std::ranges::equal(bytes.first(std::min(bytes.size(), sizeof kSignature)), kSignature);
}

}  // namespace model_standin
