#include "system/watchdog.h"

#include <windows.h>

#include <dbghelp.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include <fmt/format.h>
#include <fmt/xchar.h>
#include <gtest/gtest.h>

#include "com/module.h"
#include "com/result.h"
#include "support/files.h"
#include "support/objects.h"
#include "system/watchdog_timer.h"

namespace vantrel::test {
namespace {

// Long enough for a busy machine.
constexpr auto kTimeLimit = std::chrono::seconds(60);

// For all that a case asks for, whether it is granted or not and even if it is given back.
constexpr ULONGLONG kAllocationLimit = 64 << 20;

std::atomic<bool> counting;
std::atomic<ULONGLONG> allocated;
Standing* standing;  // from the first watchdog to the end of the process

// A move, after which the timer waits anew. A long place is cut short.
void Mark(std::string_view place) {
    const size_t length = std::min(place.size(), sizeof standing->place - 1);
    std::ranges::copy(place.substr(0, length), standing->place);
    standing->place[length] = '\0';
    ++standing->moves;
}

com::Handle Inheritable(HANDLE handle, DWORD access) {
    com::Handle copy;
    DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), copy.Put(), access, TRUE,
                    access ? 0 : DUPLICATE_SAME_ACCESS);
    return copy;
}

// The time is kept by a process of its own. Nothing that this one holds can then keep a hang from being
// reported, and the watch goes on after the system has ended this process's other threads at its end, which
// is where a thread that they cut off in the middle of something may leave a lock that the unloading modules
// wait for.
Standing* StartTimer() {
    const com::Handle mapping(
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(Standing), nullptr));
    // It stays mapped to the process's end, so that even a fault in its last steps can say where it stood.
    void* const view =
        mapping ? MapViewOfFile(mapping.Get(), FILE_MAP_WRITE, 0, 0, sizeof(Standing)) : nullptr;
    Require(view ? S_OK : com::LastError());
    Standing* const started = std::construct_at(static_cast<Standing*>(view));

    const com::Handle process = Inheritable(GetCurrentProcess(), SYNCHRONIZE | PROCESS_TERMINATE);
    const com::Handle shared = Inheritable(mapping.Get(), FILE_MAP_READ);
    const com::Handle errors = Inheritable(GetStdHandle(STD_ERROR_HANDLE), 0);
    const auto number = [](const com::Handle& handle) { return reinterpret_cast<uintptr_t>(handle.Get()); };
    std::wstring command = fmt::format(L"\"{}\" {} {} {}", BinaryPath(L"watchdog_timer.exe"), number(process),
                                       number(shared), kTimeLimit.count());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = errors.Get();
    PROCESS_INFORMATION timer{};
    Require(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr,
                           nullptr, &startup, &timer)
                ? S_OK
                : com::LastError());
    const com::Handle timerProcess(timer.hProcess), timerThread(timer.hThread);
    return started;
}

// The thread that failed may hold the heap's lock or that of the C library's output, so this neither
// allocates nor writes through the C library.
void Report(std::string_view what) {
    counting = false;
    char line[sizeof standing->place + 32];
    const auto end = fmt::format_to_n(line, sizeof line, "{} in {}\n", what, standing->place).out;
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line, end - line, &written, nullptr);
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

// The steps between a watchdog's cases are named after its test.
std::string InTheTest(std::string_view step) {
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? fmt::format("{} of {}.{}", step, test->test_suite_name(), test->name())
                : fmt::format("{} of the watch", step);
}

}  // namespace

Watchdog::Watchdog() {
    if (!standing) {
        standing = StartTimer();
        std::atexit([] { Mark("the end of the process"); });
    }
    Mark(InTheTest("the start"));
    faultHandler_ = AddVectoredExceptionHandler(TRUE, OnException);
    std::signal(SIGABRT, [](int) { FailHere("Abort"); });
    CountAllocationsOfLoadedModules();
}

Watchdog::~Watchdog() {
    counting = false;
    std::signal(SIGABRT, SIG_DFL);
    RemoveVectoredExceptionHandler(faultHandler_);
    Mark(InTheTest("the end"));
}

void Watchdog::Begin(std::string_view name) {
    Mark(name);
    allocated = 0;
    counting = true;
}

}  // namespace vantrel::test
