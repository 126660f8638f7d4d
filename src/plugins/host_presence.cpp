#include "plugins/host_presence.h"

#include "com/registry_key.h"
#include "communication/communication_client.h"
#include "frame/deployment.h"
#include "frame/running_object.h"

namespace vantrel {

bool IsHostInstalled() {
    com::RegistryKey key;
    key.Open(HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\Orrelo.exe)");
    const auto path = key.ReadString(nullptr);
    return path && path->size() < MAX_PATH;
}

bool IsHostRunning() {
    using namespace Tessfeld::Communication;
    CommunicationClient client(kLibraryClientName, deployment::kClientKey);
    if (ClientIds hosts; client.HasAnyFeature({kAcceptULD}, hosts)) return !hosts.empty();
    return CROTDispatchDriver() || CROTDispatchDriver(deployment::kHostConnectorClass);
}

}  // namespace vantrel
