#include "communication/base/thread_group.h"

#include <utility>

#include "communication/attempt.h"

namespace Tessfeld::Communication::Base {

void ThreadGroup::Start(std::function<void()> work) {
    std::list<Member> added(1);
    Member& member = added.front();

    const std::scoped_lock lock(lock_);
    members_.remove_if([](const Member& earlier) { return earlier.done.load(); });
    member.thread = std::jthread([&member, work = std::move(work)] {
        Attempt(work);
        member.done = true;
    });
    members_.splice(members_.end(), added);
}

void ThreadGroup::Join() noexcept {
    for (;;) {
        std::list<Member> ending;  // joins its threads once the lock is free again
        const std::scoped_lock lock(lock_);
        if (members_.empty()) return;
        ending.swap(members_);
    }
}

}  // namespace Tessfeld::Communication::Base
