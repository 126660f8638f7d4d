// Named pipes as Windows has them, with overlapped operations that can be given up.
#pragma once

#include <functional>
#include <string_view>

#include "communication/base/event.h"

namespace Tessfeld::Communication::Base {

// A new instance for one client to connect to; empty on failure.
com::Handle CreatePipeInstance(std::wstring_view pipeName, std::chrono::milliseconds defaultTimeout);

// False when the instance has failed or `stop` was set.
bool WaitForClient(HANDLE instance, const Event& stop);

// Whether somebody listens under this name and is free for a client.
bool IsPipeServed(std::wstring_view pipeName);

// Gives the pipe a tenth of a second to be served. `stop` may be null.
void WaitForPipe(std::wstring_view pipeName, const Event* stop);

// The client's end, after at most five tries; empty on failure, and for a name that is not safe.
com::Handle OpenPipe(std::wstring_view pipeName, const Event* stop);

struct IoResult {
    DWORD error;  // ERROR_OPERATION_ABORTED when it was given up
    DWORD transferred;
};

// Has `start` begin an operation, and waits until it is through, the deadline passes or an interrupt is set.
// The system is done with the buffer when this returns.
IoResult RunOverlapped(HANDLE pipe, const Event& completion, const std::function<BOOL(OVERLAPPED*)>& start,
                       Deadline deadline, const Event* interrupt, const Event* otherInterrupt = nullptr);

}  // namespace Tessfeld::Communication::Base
