// Builds an update file and prints the peak of its working set in bytes. A peak cannot be reset, so it takes
// a process of its own. usage: update_peak_memory PRODUCTS

#include <windows.h>

#include <psapi.h>

#include <cstdio>

#include "bench/build_update.h"
#include "support/files.h"
#include "support/sample_product.h"

int wmain(int argc, wchar_t** argv) try {
    using namespace vantrel;
    if (argc != 2 || FAILED(OleInitialize(nullptr))) return 1;
    bench::BuildUpdate(test::MakeFullProduct(), std::stol(argv[1]), test::ScratchFolder() / L"update.sld");
    OleUninitialize();

    PROCESS_MEMORY_COUNTERS memory{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory)) return 1;
    std::printf("%lu\n", memory.PeakWorkingSetSize);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
