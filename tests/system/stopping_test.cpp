// Test processes that stop, each where a real one has stopped, for the watchdog's own test to start one case
// at a time and watch. They are no tests of their own.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "com/global_memory.h"
#include "com/handle.h"
#include "com/scope_exit.h"
#include "support/assertions.h"
#include "system/watchdog.h"

namespace vantrel::test {
namespace {

// Holds what a report of the stop could otherwise wait for: the heap's lock and those of the C library's
// output.
[[noreturn]] void StopMoving() {
    HeapLock(GetProcessHeap());
    _lock_file(stdout);
    _lock_file(stderr);
    for (;;) Sleep(INFINITE);
}

TEST(Stopping, AfterItsCases) {
    Watchdog watchdog;
    watchdog.Begin("case 1");
    watchdog.Begin("the checks after the cases");
    StopMoving();
}

TEST(Stopping, InADestructor) {
    const com::ScopeExit stop(StopMoving);  // after the watchdog's
    Watchdog watchdog;
    watchdog.Begin("case 1");
}

// A thread that the end of the process cuts off while it holds the heap's lock, which the modules that are
// unloaded after it then wait for.
void CutOffAThreadInTheHeap() {
    const com::Handle holding(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::thread([event = holding.Get()] {
        HeapLock(GetProcessHeap());
        SetEvent(event);
        for (;;) Sleep(INFINITE);
    }).detach();
    WaitForSingleObject(holding.Get(), INFINITE);
}

TEST(Stopping, AtTheEndOfTheProcess) {
    std::atexit(CutOffAThreadInTheHeap);  // runs after the watchdog's own step at the end, which comes later
    Watchdog watchdog;
    watchdog.Begin("case 1");
}

TEST(Stopping, WithAFault) {
    Watchdog watchdog;
    watchdog.Begin("case 1");
    int* volatile nowhere = nullptr;
    *nowhere = 1;
}

TEST(Stopping, WithARunawayAllocation) {
    Watchdog watchdog;
    watchdog.Begin("case 1");
    const com::GlobalMemory tooMuch(GlobalAlloc(GMEM_FIXED, 100 << 20));
}

}  // namespace
}  // namespace vantrel::test
