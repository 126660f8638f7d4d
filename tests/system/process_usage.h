#pragma once

#include <cstddef>

namespace vantrel::test {

// What this process holds at the moment, whichever of its modules took it.
struct ProcessUsage {
    static ProcessUsage Measure();

    size_t handles = 0;
    size_t threads = 0;
    size_t heapBlocks = 0;
    size_t heapBytes = 0;
};

}  // namespace vantrel::test
