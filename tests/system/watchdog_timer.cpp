// Keeps the time of a test process from outside it, and ends that process as failed when it has not moved for
// a whole time limit. From here nothing that the process holds, a lock, its heap or its output, can keep the
// report back, and the watch lasts to the process's very end, past the point where it has ended its own
// threads. usage: watchdog_timer PROCESS STANDING SECONDS, the first two being handles that it inherits

#include "system/watchdog_timer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

HANDLE Inherited(const wchar_t* number) {
    return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(std::wcstoul(number, nullptr, 10)));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    using Clock = std::chrono::steady_clock;
    using vantrel::test::Standing;
    if (argc != 4) return 2;
    const com::Handle process(Inherited(argv[1]));
    const com::Handle mapping(Inherited(argv[2]));
    const std::chrono::seconds limit(std::wcstoul(argv[3], nullptr, 10));
    const vantrel::test::MappedView view(MapViewOfFile(mapping.Get(), FILE_MAP_READ, 0, 0, sizeof(Standing)));
    if (!view) return 1;
    const Standing& standing = *static_cast<const Standing*>(view.Get());

    unsigned moves = standing.moves;
    auto lastMove = Clock::now();
    constexpr DWORD kLook = 1000;  // how often it looks, in milliseconds
    while (WaitForSingleObject(process.Get(), kLook) == WAIT_TIMEOUT) {
        if (const unsigned now = standing.moves; now != moves) {
            moves = now;
            lastMove = Clock::now();
        } else if (Clock::now() - lastMove >= limit) {
            const std::string place(standing.place, strnlen(standing.place, sizeof standing.place));
            std::fprintf(stderr, "Hang in %s\n", place.c_str());
            std::fflush(stderr);
            TerminateProcess(process.Get(), 1);
            return 0;
        }
    }
    return 0;
}
