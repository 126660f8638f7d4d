#include "communication/base/pipe_io.h"

#include <sddl.h>

#include <algorithm>

#include "communication/pipe_names.h"

namespace Tessfeld::Communication::Base {
namespace {

using namespace std::chrono_literals;

constexpr DWORD kBufferSize = 4096;
constexpr int kOpenAttempts = 5;
constexpr auto kRetryWait = 100ms;
constexpr auto kLookInterval = 10ms;

// Everyone may read and write, even from a process of low integrity such as a browser's.
constexpr wchar_t kPipeSecurity[] = L"D:(A;;FRFW;;;WD)(A;;GA;;;BA)S:(ML;;NW;;;LW)";

bool IsSet(const Event* event) noexcept {
    return event && event->IsSet();
}

}  // namespace

com::Handle CreatePipeInstance(std::wstring_view pipeName, std::chrono::milliseconds defaultTimeout) {
    com::LocalMemory<PSECURITY_DESCRIPTOR> descriptor;
    const bool described = ConvertStringSecurityDescriptorToSecurityDescriptorW(
        kPipeSecurity, SDDL_REVISION_1, descriptor.Put(), nullptr);
    SECURITY_ATTRIBUTES security{sizeof security, descriptor.Get(), TRUE};

    return com::Handle(CreateNamedPipeW(
        MakePipePath(pipeName).c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES, kBufferSize, kBufferSize,
        std::min<int64_t>(defaultTimeout.count(), MAXDWORD), described ? &security : nullptr));
}

bool WaitForClient(HANDLE instance, const Event& stop) {
    const auto listen = [&](OVERLAPPED* overlapped) { return ConnectNamedPipe(instance, overlapped); };
    const DWORD error = RunOverlapped(instance, Event(), listen, kNever, &stop).error;
    // The client may have come before we asked, and may even have left again.
    return error == ERROR_SUCCESS || error == ERROR_PIPE_CONNECTED || error == ERROR_NO_DATA;
}

bool IsPipeServed(std::wstring_view pipeName) {
    return WaitNamedPipeW(MakePipePath(pipeName).c_str(), kLookInterval.count());
}

void WaitForPipe(std::wstring_view pipeName, const Event* stop) {
    // Windows cannot wait for a pipe that does not exist yet.
    const Deadline deadline = After(kRetryWait);
    while (!IsSet(stop) && Clock::now() < deadline && !IsPipeServed(pipeName))
        WaitForAny({stop}, std::min(After(kLookInterval), deadline));
}

com::Handle OpenPipe(std::wstring_view pipeName, const Event* stop) {
    if (!IsSafePipeName(pipeName)) return {};
    for (int attempt = 1; !IsSet(stop); ++attempt) {
        com::Handle pipe(CreateFileW(MakePipePath(pipeName).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
        if (pipe || attempt == kOpenAttempts) return pipe;
        WaitForPipe(pipeName, stop);
    }
    return {};
}

IoResult RunOverlapped(HANDLE pipe, const Event& completion, const std::function<BOOL(OVERLAPPED*)>& start,
                       Deadline deadline, const Event* interrupt, const Event* otherInterrupt) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = completion.Get();
    if (!start(&overlapped)) {
        if (const DWORD error = GetLastError(); error != ERROR_IO_PENDING) return {error, 0};
        if (WaitForAny({&completion, interrupt, otherInterrupt}, deadline) != &completion) CancelIo(pipe);
    }
    // A cancelled operation is waited for as well; it may still have succeeded.
    DWORD transferred = 0;
    const bool succeeded = GetOverlappedResult(pipe, &overlapped, &transferred, TRUE);
    return {succeeded ? ERROR_SUCCESS : GetLastError(), transferred};
}

}  // namespace Tessfeld::Communication::Base
