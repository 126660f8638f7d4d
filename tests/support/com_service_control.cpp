#include "support/com_service_control.h"

#include <stdexcept>

#include "communication/com_service.h"
#include "support/objects.h"
#include "support/waiting.h"

namespace vantrel::test {
namespace {

com::ServiceHandle Open() {
    const com::ServiceHandle manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT));
    com::ServiceHandle service(
        OpenServiceW(manager.Get(), Tessfeld::Communication::kComServiceName, SERVICE_ALL_ACCESS));
    Require(service ? S_OK : com::LastError());
    return service;
}

SERVICE_STATUS_PROCESS Status() {
    SERVICE_STATUS_PROCESS status{};
    DWORD size = 0;
    QueryServiceStatusEx(Open().Get(), SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status),
                         sizeof status, &size);
    return status;
}

com::Handle ServiceProcess() {
    return com::Handle(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, Status().dwProcessId));
}

bool HasEnded(const com::Handle& process) {
    return !process || WaitForSingleObject(process.Get(), 0) == WAIT_OBJECT_0;
}

void SetStartType(DWORD type) {
    ChangeServiceConfigW(Open().Get(), SERVICE_NO_CHANGE, type, SERVICE_NO_CHANGE, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr);
}

void Await(const char* what, const std::function<bool()>& condition) {
    if (!WaitUntil(condition, std::chrono::seconds(60)))
        throw std::runtime_error(std::string("The communication service does not ") + what);
}

// Wine's service manager does not notice a death, and will not stop the dead service until it has been
// started.
bool HasDied() {
    return Status().dwCurrentState == SERVICE_RUNNING && HasEnded(ServiceProcess());
}

void Stop() {
    const com::Handle process = ServiceProcess();
    Await("stop", [&] {
        SERVICE_STATUS ignored;
        const DWORD state = Status().dwCurrentState;
        if (state == SERVICE_RUNNING) ControlService(Open().Get(), SERVICE_CONTROL_STOP, &ignored);
        return state == SERVICE_STOPPED && HasEnded(process);
    });
}

}  // namespace

void StartComService() {
    SetStartType(SERVICE_DEMAND_START);  // a test that crashed may have left it disabled
    Await("start", [] {
        if (Status().dwCurrentState == SERVICE_RUNNING && !HasDied()) return true;
        StartServiceW(Open().Get(), 0, nullptr);
        return false;
    });
}

void StopComService() {
    // Disabled meanwhile, or a client that is told of the exit might start it again before we have looked.
    const UnreachableComService stopped;
}

void KillComService() {
    const com::Handle process = ServiceProcess();
    Require(TerminateProcess(process.Get(), 1) ? S_OK : com::LastError());
    Await("die", [&] { return HasEnded(process); });
}

UnreachableComService::UnreachableComService() {
    if (HasDied()) StartComService();
    SetStartType(SERVICE_DISABLED);
    Stop();
}

UnreachableComService::~UnreachableComService() {
    SetStartType(SERVICE_DEMAND_START);
}

PatientCommunication::PatientCommunication()
    : ScopedRegistryKey(HKEY_CURRENT_USER, LR"(Software\Tessfeld GmbH\Varn\Profile)") {
    Require(WriteDword(L"IOTimeout", 30));
    Require(WriteDword(L"ConnectTimer", 1));
}

}  // namespace vantrel::test
