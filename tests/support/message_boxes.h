// Nobody is there to answer a message box, so one that the test did not expect ends it as failed.
#pragma once

#include <functional>
#include <string>

namespace vantrel::test {

// Watches the process's windows from a thread of its own, for the rest of the process's life.
void WatchForMessageBoxes();

// Runs `action`, closes the message box that it shows, and returns "caption: text"; empty when it showed
// none.
std::wstring CaptureMessageBox(const std::function<void()>& action);

}  // namespace vantrel::test
