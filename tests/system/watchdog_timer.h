// What a test process under a watchdog shares with the program that keeps its time from outside.
#pragma once

#include <windows.h>

#include <atomic>

#include "com/handle.h"

namespace vantrel::test {

// In memory that both map. The test process counts its moves and notes where it stands at each; the timer
// ends it when the count has not changed for a whole time limit. A note that is being written as the timer
// reads it may come out mixed, but only when the process has stood still for that long.
struct Standing {
    std::atomic<unsigned> moves;
    char place[256];  // ends in a null
};

using MappedView = com::Unique<void*, UnmapViewOfFile>;

}  // namespace vantrel::test
