// Stands in for the communication service. After `service_standin --install`, Windows runs it.

#include <windows.h>

#include <cstdio>
#include <optional>

#include "com/module.h"
#include "communication/com_service.h"
#include "standins/service/router.h"

namespace vantrel::service {
namespace {

// The service manager calls plain functions, so they find their state here.
struct {
    Base::Event stop;
    std::optional<Router> router;
} service;

DWORD WINAPI OnControl(DWORD control, DWORD, void*, void*) {
    if (control == SERVICE_CONTROL_INTERROGATE) return NO_ERROR;
    if (control != SERVICE_CONTROL_STOP) return ERROR_CALL_NOT_IMPLEMENTED;
    service.stop.Set();
    return NO_ERROR;
}

void WINAPI ServiceMain(DWORD, wchar_t**) {
    const SERVICE_STATUS_HANDLE handle = RegisterServiceCtrlHandlerExW(kComServiceName, OnControl, nullptr);
    const auto report = [&](DWORD state) {
        SERVICE_STATUS status{};
        status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
        status.dwCurrentState = state;
        status.dwControlsAccepted = state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP : 0;
        SetServiceStatus(handle, &status);
    };
    report(SERVICE_RUNNING);
    Base::WaitForAny({&service.stop}, Base::kNever);
    report(SERVICE_STOP_PENDING);
    service.router.reset();
    report(SERVICE_STOPPED);
}

bool Run() {
    // Listening comes first: whoever starts the service knocks as soon as StartService returns.
    if (!service.router.emplace().Start()) return false;
    std::wstring name = kComServiceName;
    const SERVICE_TABLE_ENTRYW table[] = {{name.data(), ServiceMain}, {}};
    if (StartServiceCtrlDispatcherW(table)) return true;
    service.router.reset();
    return false;
}

// Leaves the service stopped, for its first client to start.
bool Install() {
    const std::wstring command = L'"' + com::ModulePath() + L'"';
    const com::ServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CREATE_SERVICE));
    if (const com::ServiceHandle earlier{
            OpenServiceW(manager.Get(), kComServiceName, SERVICE_CHANGE_CONFIG)}) {
        return ChangeServiceConfigW(earlier.Get(), SERVICE_NO_CHANGE, SERVICE_DEMAND_START, SERVICE_NO_CHANGE,
                                    command.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    return static_cast<bool>(com::ServiceHandle(
        CreateServiceW(manager.Get(), kComServiceName, L"Communication service (stand-in)",
                       SERVICE_QUERY_STATUS, SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START,
                       SERVICE_ERROR_NORMAL, command.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr)));
}

}  // namespace
}  // namespace vantrel::service

int wmain(int argc, wchar_t** argv) {
    using namespace vantrel::service;
    const bool install = argc == 2 && argv[1] == std::wstring_view(L"--install");
    if (install ? Install() : Run()) return 0;
    std::fputs(install ? "The service could not be installed.\n"
                       : "This is a Windows service: install it with --install, and run only one.\n",
               stderr);
    return 1;
}
