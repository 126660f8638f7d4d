// The stand-in of the communication service, which all programs of the prefix share.
#pragma once

#include "support/scoped_registry.h"

namespace vantrel::test {

// Each returns when it is so, whatever the service's state was.
void StartComService();
void StopComService();

// Ends the running service as a crash would: its clients are told nothing. Under Wine it still counts as
// running, so no client starts it again; StartComService does.
void KillComService();

// While this lives the service is stopped and cannot be started. A CommunicationClient then takes its whole
// time-out to give up, and the server pipe's name is free for a test's own server.
class UnreachableComService {
public:
    UnreachableComService();
    UnreachableComService(const UnreachableComService&) = delete;
    UnreachableComService& operator=(const UnreachableComService&) = delete;
    ~UnreachableComService();
};

// Settings under which a busy machine loses no reply, for the processes that first communicate meanwhile.
class PatientCommunication : ScopedRegistryKey {
public:
    PatientCommunication();
};

}  // namespace vantrel::test
