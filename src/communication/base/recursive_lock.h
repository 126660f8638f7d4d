#pragma once

#include <windows.h>

namespace Tessfeld::Communication::Base {

// For std::scoped_lock. The toolchain's std::recursive_mutex never frees its memory and its event.
class RecursiveLock {
public:
    RecursiveLock() noexcept { InitializeCriticalSection(&section_); }
    RecursiveLock(const RecursiveLock&) = delete;
    RecursiveLock& operator=(const RecursiveLock&) = delete;
    ~RecursiveLock() { DeleteCriticalSection(&section_); }

    void lock() noexcept { EnterCriticalSection(&section_); }
    void unlock() noexcept { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION section_;
};

}  // namespace Tessfeld::Communication::Base
