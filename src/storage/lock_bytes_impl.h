#pragma once

#include <memory>

#include "com/handle.h"
#include "com/object.h"
#include "com/result.h"

namespace vantrel {

// The part of a COM object that lets a compound file live in a memory block, and keeps that block alive.
class ILockBytesImpl : public com::Implements<ILockBytes> {
public:
    // The bytes that the block holds now are the contents. Throws com::Error.
    void Attach(std::shared_ptr<const com::GlobalMemory> block) {
        com::ThrowIfFailed(CreateILockBytesOnHGlobal(block->Get(), FALSE, &inner_));
        block_ = std::move(block);
    }

    STDMETHODIMP ReadAt(ULARGE_INTEGER offset, void* bytes, ULONG size, ULONG* read) override {
        return inner_->ReadAt(offset, bytes, size, read);
    }
    STDMETHODIMP WriteAt(ULARGE_INTEGER offset, const void* bytes, ULONG size, ULONG* written) override {
        return inner_->WriteAt(offset, bytes, size, written);
    }
    STDMETHODIMP Flush() override { return inner_->Flush(); }
    STDMETHODIMP SetSize(ULARGE_INTEGER size) override { return inner_->SetSize(size); }
    STDMETHODIMP LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) override {
        return inner_->LockRegion(offset, size, type);
    }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, DWORD type) override {
        return inner_->UnlockRegion(offset, size, type);
    }
    STDMETHODIMP Stat(STATSTG* status, DWORD flags) override { return inner_->Stat(status, flags); }

protected:
    HGLOBAL Block() const noexcept { return block_->Get(); }

private:
    std::shared_ptr<const com::GlobalMemory> block_;
    ComPtr<ILockBytes> inner_;
};

}  // namespace vantrel
