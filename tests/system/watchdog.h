#pragma once

#include <string>
#include <thread>

namespace vantrel::test {

// Ends the process as failed, and names the case that was running, when that case crashes, does not end, or
// asks for far more memory than any small input justifies. There is one at a time.
class Watchdog {
public:
    Watchdog();
    ~Watchdog();

    // The case before it has ended.
    void Begin(std::string name);

private:
    void* faultHandler_;
    std::jthread timer_;
};

}  // namespace vantrel::test
