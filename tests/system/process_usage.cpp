#include "system/process_usage.h"

#include <windows.h>

#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "com/handle.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

// Wine's GetProcessHandleCount always answers 0.
size_t CountHandles() {
    std::vector<BYTE> buffer(1 << 20);
    Require(NtQuerySystemInformation(SystemHandleInformation, buffer.data(), buffer.size(), nullptr));
    const auto* all = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    return std::ranges::count(std::span(&all->Handle[0], all->Count), GetCurrentProcessId(),
                              &SYSTEM_HANDLE_ENTRY::OwnerPid);
}

size_t CountThreads() {
    const com::Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    size_t count = 0;
    for (BOOL more = Thread32First(snapshot.Get(), &thread); more;
         more = Thread32Next(snapshot.Get(), &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    return count;
}

void AddHeap(HANDLE heap, ProcessUsage& usage) {
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
        if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
        ++usage.heapBlocks;
        usage.heapBytes += entry.cbData;
    }
    HeapUnlock(heap);
}

}  // namespace

ProcessUsage ProcessUsage::Measure() {
    ProcessUsage usage{.handles = CountHandles(), .threads = CountThreads()};
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(std::size(heaps), heaps);
    Require(count <= std::size(heaps) ? S_OK : E_UNEXPECTED);
    for (const HANDLE heap : std::span(heaps, count)) AddHeap(heap, usage);
    return usage;
}

}  // namespace vantrel::test
