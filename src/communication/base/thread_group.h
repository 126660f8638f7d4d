#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace Tessfeld::Communication::Base {

// Owns threads that end by themselves. None is ever detached: the DLL may be unloaded right after their owner
// is gone.
class ThreadGroup {
public:
    ~ThreadGroup() { Join(); }

    // An exception ends the thread and goes no further. Throws when there is no thread to be had.
    void Start(std::function<void()> work);

    // Returns when all threads have ended, also those that they start meanwhile.
    void Join() noexcept;

private:
    struct Member {
        std::atomic<bool> done = false;
        std::jthread thread;
    };

    std::mutex lock_;
    std::list<Member> members_;
};

}  // namespace Tessfeld::Communication::Base
