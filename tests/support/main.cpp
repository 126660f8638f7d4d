// The start of every test program: a single-threaded apartment, in which a crash or a message box is a
// failure.

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <span>

#include "com/module.h"
#include "com/text.h"
#include "support/assertions.h"
#include "support/message_boxes.h"

namespace {

HMODULE ModuleAt(const void* address) {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const wchar_t*>(address), &module);
    return module;
}

bool IsOurs(HMODULE module) {
    const auto folder = [](HMODULE of) {
        return std::filesystem::path(com::ModulePath(of)).parent_path().native();
    };
    return module && com::EqualsIgnoreCase(folder(module), folder(com::ThisModule()));
}

// As `i686-w64-mingw32-addr2line -j .text` takes it.
void PrintLocation(const void* address) {
    constexpr ULONG_PTR kTextSection = 0x1000;
    const HMODULE module = ModuleAt(address);
    const ULONG_PTR offset = reinterpret_cast<ULONG_PTR>(address) - reinterpret_cast<ULONG_PTR>(module);
    std::fprintf(stderr, "    %s .text+0x%lx\n", com::ToNarrow(com::ModulePath(module)).c_str(),
                 offset - kTextSection);
}

LONG WINAPI FailAtOnce(EXCEPTION_POINTERS* exception) {
    std::fflush(stdout);
    std::fprintf(stderr, "Crashed with exception 0x%08lx at\n", exception->ExceptionRecord->ExceptionCode);
    PrintLocation(exception->ExceptionRecord->ExceptionAddress);
    void* callers[24];
    const size_t count = CaptureStackBackTrace(1, std::size(callers), callers, nullptr);
    for (const void* caller : std::span(callers, count)) PrintLocation(caller);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 1);
    return EXCEPTION_CONTINUE_SEARCH;
}

// The system swallows faults in window procedures and in calls from other apartments; this sees them first.
LONG WINAPI FailOnOurFaults(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    const bool isFault = (record.ExceptionCode & 0xF0000000) == ERROR_SEVERITY_ERROR;
    return isFault && IsOurs(ModuleAt(record.ExceptionAddress)) ? FailAtOnce(exception)
                                                                : EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleMock(&argc, argv);

    SetUnhandledExceptionFilter(FailAtOnce);
    AddVectoredExceptionHandler(TRUE, FailOnOurFaults);
    vantrel::test::WatchForMessageBoxes();

    if (FAILED(OleInitialize(nullptr))) return 1;
    const int result = RUN_ALL_TESTS();
    OleUninitialize();
    return result;
}
