#pragma once

#include <string_view>

namespace vantrel::test {

// Ends the process as failed, and names where it stood, when a case crashes, stops moving, or asks for far
// more memory than any small input justifies. There is one at a time. The time is kept from the first
// watchdog to the end of the process: after a watchdog has gone, through the rest of its test and the
// process's own end.
class Watchdog {
public:
    Watchdog();
    ~Watchdog();

    // The case before it has ended.
    void Begin(std::string_view name);

private:
    void* faultHandler_;
};

}  // namespace vantrel::test
