// Waiting. Every wait of the framework also watches the events that make it pointless, so none polls for a
// stop.
#pragma once

#include <atomic>
#include <chrono>
#include <initializer_list>

#include "com/handle.h"

namespace Tessfeld::Communication::Base {

using Clock = std::chrono::steady_clock;
using Deadline = Clock::time_point;

inline constexpr Deadline kNever = Deadline::max();

inline Deadline After(std::chrono::milliseconds wait) noexcept {
    return Clock::now() + wait;
}

// Stays set until it is reset.
class Event {
public:
    // Throws com::Error.
    Event();

    void Set() noexcept;
    void Reset() noexcept;

    // Knows of Set and Reset only, not of what the system does with the handle.
    bool IsSet() const noexcept { return set_; }

    HANDLE Get() const noexcept { return handle_.Get(); }

private:
    com::Handle handle_;
    std::atomic<bool> set_ = false;
};

// The first of the events that is set, or null when the deadline passes. Null entries are left out.
const Event* WaitForAny(std::initializer_list<const Event*> events, Deadline deadline) noexcept;

}  // namespace Tessfeld::Communication::Base
