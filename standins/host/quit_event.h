#pragma once

#include "com/handle.h"

namespace vantrel::host {

inline constexpr wchar_t kQuitEventName[] = L"VantrelHostStandIn.Quit";

// Has every running host stand-in say its goodbyes and end. False when there is none.
inline bool AskHostsToQuit() noexcept {
    const com::Handle event(OpenEventW(EVENT_MODIFY_STATE, FALSE, kQuitEventName));
    return event && SetEvent(event.Get());
}

}  // namespace vantrel::host
