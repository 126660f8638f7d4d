// Movable blocks of global memory, as streams, compound files and the clipboard take them.
#pragma once

#include <windows.h>

#include <span>

#include "com/handle.h"
#include "com/result.h"

namespace com {

// Throws Error(E_OUTOFMEMORY). A block of size 0 can grow later.
inline GlobalMemory AllocateGlobal(size_t size) {
    GlobalMemory block(GlobalAlloc(GMEM_MOVEABLE | GMEM_NODISCARD | GMEM_SHARE, size));
    if (!block) throw Error(E_OUTOFMEMORY);
    return block;
}

// Keeps a block locked, and shows its bytes: none for a null or empty block. Throws Error(E_OUTOFMEMORY).
class LockedGlobal {
public:
    explicit LockedGlobal(HGLOBAL block) : block_(block), size_(block ? GlobalSize(block) : 0) {
        if (size_ == 0) return;  // Windows does not lock such a block
        data_ = static_cast<BYTE*>(GlobalLock(block));
        if (!data_) throw Error(E_OUTOFMEMORY);
    }
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;
    ~LockedGlobal() {
        if (data_) GlobalUnlock(block_);
    }

    std::span<BYTE> Bytes() const noexcept { return {data_, size_}; }

private:
    HGLOBAL block_;
    size_t size_;
    BYTE* data_ = nullptr;
};

}  // namespace com
