#pragma once

#include "com/ptr.h"
#include "storage/archive.h"

namespace vantrel {

// An archive on a COM stream. Reading past its end throws STG_E_DOCFILECORRUPT.
class CStreamArchive : public CArchiveBase {
public:
    explicit CStreamArchive(ArchiveMode mode, IStream* stream = nullptr) noexcept
        : CArchiveBase(mode), stream_(stream) {}

    void AttachStream(IStream* stream) noexcept { stream_ = stream; }

    DWORD GetPosition() override;
    DWORD Seek(DWORD position) override;
    DWORD GetLength() override;
    HRESULT SetLength(DWORD length) override;  // the one failure that is returned, not thrown
    std::unique_ptr<CArchiveBase> Clone() const override;
    void WriteBytes(const void* bytes, DWORD size) override;
    void ReadBytes(void* bytes, DWORD size) override;

private:
    HRESULT EndOfInputCode() const noexcept override { return STG_E_DOCFILECORRUPT; }

    IStream& Stream() const;
    DWORD Move(DWORD distance, STREAM_SEEK origin);

    ComPtr<IStream> stream_;
};

}  // namespace vantrel
