#include "system/watchdog.h"

#include <windows.h>

#include <dbghelp.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <span>

#include "com/module.h"

namespace vantrel::test {
namespace {

// Long enough for a busy machine.
constexpr auto kTimeLimit = std::chrono::seconds(60);

// For all that a case asks for, whether it is granted or not and even if it is given back.
constexpr ULONGLONG kAllocationLimit = 64 << 20;

std::recursive_mutex caseLock;
std::string caseName;
std::atomic<unsigned> casesBegun;
std::atomic<bool> counting;
std::atomic<ULONGLONG> allocated;

void Report(const char* what) {
    counting = false;
    const std::scoped_lock lock(caseLock);
    std::fflush(stdout);
    std::fprintf(stderr, "%s in %s\n", what, caseName.c_str());
    std::fflush(stderr);
}

// The test program's own handler then prints the callers, and ends the process.
[[noreturn]] void FailHere(const char* what) {
    Report(what);
    __builtin_trap();
}

LONG WINAPI OnException(EXCEPTION_POINTERS* exception) {
    if ((exception->ExceptionRecord->ExceptionCode & 0xF0000000) == ERROR_SEVERITY_ERROR) Report("Fault");
    return EXCEPTION_CONTINUE_SEARCH;
}

void WatchTheTime(std::stop_token stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleeper;
    for (;;) {
        const unsigned before = casesBegun;
        if (sleeper.wait_for(lock, stop, kTimeLimit, [&] { return stop.stop_requested(); })) return;
        if (casesBegun == before) break;
    }
    Report("Hang");
    TerminateProcess(GetCurrentProcess(), 1);
}

// Every allocator ends in these two: new and malloc of any module, and those of global memory and of COM.
const HMODULE kNtdll = GetModuleHandleW(L"ntdll.dll");
const auto kAllocate = com::FindExport<void * WINAPI(HANDLE, DWORD, SIZE_T)>(kNtdll, "RtlAllocateHeap");
const auto kResize =
    com::FindExport<void * WINAPI(HANDLE, DWORD, void*, SIZE_T)>(kNtdll, "RtlReAllocateHeap");

void Count(SIZE_T size) {
    if (counting && (allocated += size) > kAllocationLimit) FailHere("Runaway allocation");
}

void* WINAPI CountedAllocate(HANDLE heap, DWORD flags, SIZE_T size) {
    Count(size);
    return kAllocate(heap, flags, size);
}

void* WINAPI CountedResize(HANDLE heap, DWORD flags, void* block, SIZE_T size) {
    if (block) Count(size - std::min(size, HeapSize(heap, 0, block)));
    return kResize(heap, flags, block, size);
}

template <class Function>
void ReplaceImport(HMODULE module, Function* real, Function* replacement) {
    ULONG size = 0;
    auto* import = static_cast<const IMAGE_IMPORT_DESCRIPTOR*>(
        ImageDirectoryEntryToData(module, TRUE, IMAGE_DIRECTORY_ENTRY_IMPORT, &size));
    for (; import && import->Name; ++import) {
        auto* entry = reinterpret_cast<Function**>(reinterpret_cast<BYTE*>(module) + import->FirstThunk);
        for (DWORD protection; *entry; ++entry) {
            if (*entry == real && VirtualProtect(entry, sizeof *entry, PAGE_EXECUTE_READWRITE, &protection))
                *entry = replacement;
        }
    }
}

void CountAllocationsOfLoadedModules() {
    HMODULE modules[256];
    DWORD size = 0;
    EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &size);
    for (const HMODULE module : std::span(modules, std::min<DWORD>(size, sizeof modules) / sizeof(HMODULE))) {
        ReplaceImport(module, kAllocate, CountedAllocate);
        ReplaceImport(module, kResize, CountedResize);
    }
}

}  // namespace

Watchdog::Watchdog() : faultHandler_(AddVectoredExceptionHandler(TRUE, OnException)), timer_(WatchTheTime) {
    std::signal(SIGABRT, [](int) { FailHere("Abort"); });
    CountAllocationsOfLoadedModules();
}

Watchdog::~Watchdog() {
    counting = false;
    std::signal(SIGABRT, SIG_DFL);
    RemoveVectoredExceptionHandler(faultHandler_);
}

void Watchdog::Begin(std::string name) {
    const std::scoped_lock lock(caseLock);
    caseName = std::move(name);
    ++casesBegun;
    allocated = 0;
    counting = true;
}

}  // namespace vantrel::test
