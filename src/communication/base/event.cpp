#include "communication/base/event.h"

#include <algorithm>
#include <array>

#include "com/result.h"

namespace Tessfeld::Communication::Base {
namespace {

DWORD MillisecondsUntil(Deadline deadline) noexcept {
    if (deadline == kNever) return INFINITE;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return std::clamp<int64_t>(left.count(), 0, INFINITE - 1);
}

}  // namespace

Event::Event() : handle_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    if (!handle_) throw com::Error(com::LastError());
}

void Event::Set() noexcept {
    set_ = true;
    SetEvent(Get());
}

void Event::Reset() noexcept {
    set_ = false;
    ResetEvent(Get());
}

const Event* WaitForAny(std::initializer_list<const Event*> events, Deadline deadline) noexcept {
    std::array<const Event*, MAXIMUM_WAIT_OBJECTS> watched;
    std::array<HANDLE, MAXIMUM_WAIT_OBJECTS> handles;
    DWORD count = 0;
    for (const Event* event : events) {
        if (!event) continue;
        watched[count] = event;
        handles[count++] = event->Get();
    }
    if (count == 0) {
        Sleep(MillisecondsUntil(deadline));
        return nullptr;
    }
    const DWORD index =
        WaitForMultipleObjects(count, handles.data(), FALSE, MillisecondsUntil(deadline)) - WAIT_OBJECT_0;
    return index < count ? watched[index] : nullptr;
}

}  // namespace Tessfeld::Communication::Base
