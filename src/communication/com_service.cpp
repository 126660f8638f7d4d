#include "communication/com_service.h"

#include "com/handle.h"

namespace Tessfeld::Communication {
namespace {

com::ServiceHandle OpenComService() noexcept {
    const com::ServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT));
    if (!manager) return {};
    return com::ServiceHandle(
        OpenServiceW(manager.Get(), kComServiceName, SERVICE_QUERY_STATUS | SERVICE_START));
}

// 0 when it cannot be told.
DWORD StateOf(const com::ServiceHandle& service) noexcept {
    SERVICE_STATUS status{};
    return service && QueryServiceStatus(service.Get(), &status) ? status.dwCurrentState : 0;
}

}  // namespace

bool IsComServiceRunning() noexcept {
    return StateOf(OpenComService()) == SERVICE_RUNNING;
}

bool EnsureComServiceRunning() noexcept {
    const com::ServiceHandle service = OpenComService();
    const DWORD state = StateOf(service);
    return state == SERVICE_RUNNING || (state == SERVICE_STOPPED && StartServiceW(service.Get(), 0, nullptr));
}

}  // namespace Tessfeld::Communication
