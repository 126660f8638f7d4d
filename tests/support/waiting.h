#pragma once

#include <chrono>
#include <functional>

namespace vantrel::test {

// Dispatches the messages that wait for this thread.
void PumpMessages();

// Dispatches messages until the condition holds; false when it still does not after the limit. The limit is
// there to end a failing test, and is long enough for a busy machine.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace vantrel::test
