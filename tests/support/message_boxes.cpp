#include "support/message_boxes.h"

#include <windows.h>

#include <cstdio>
#include <iterator>
#include <mutex>
#include <thread>

#include "com/scope_exit.h"
#include "com/text.h"

namespace vantrel::test {
namespace {

std::mutex captureLock;
std::wstring* capture = nullptr;  // set while a message box is expected

std::wstring WindowText(HWND window) {
    wchar_t text[1024] = L"";
    InternalGetWindowText(window, text, std::size(text));
    return text;
}

// The control with a message box's text; null for any other window.
HWND MessageTextOf(HWND window) {
    constexpr int kTextId = 0xFFFF;
    const bool isDialog = GetClassLongW(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
    return isDialog && IsWindowVisible(window) ? GetDlgItem(window, kTextId) : nullptr;
}

BOOL CALLBACK Inspect(HWND window, LPARAM) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId()) return TRUE;

    const std::lock_guard lock(captureLock);
    const HWND text = MessageTextOf(window);
    if (!text) return TRUE;

    const std::wstring message = WindowText(window) + L": " + WindowText(text);
    if (!capture) {
        std::fprintf(stderr, "Unexpected message box. %s\n", com::ToNarrow(message).c_str());
        TerminateProcess(GetCurrentProcess(), 1);
    }
    if (capture->empty()) *capture = message;
    PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

}  // namespace

void WatchForMessageBoxes() {
    std::thread([] {
        for (;;) {
            Sleep(200);
            EnumWindows(Inspect, 0);
        }
    }).detach();
}

std::wstring CaptureMessageBox(const std::function<void()>& action) {
    const auto captureInto = [](std::wstring* message) {
        const std::lock_guard lock(captureLock);
        capture = message;
    };
    std::wstring message;
    {
        captureInto(&message);
        const com::ScopeExit stop([&] { captureInto(nullptr); });
        action();
    }
    return message;
}

}  // namespace vantrel::test
