// Whether the host application is there. What cannot be found out counts as no.
#pragma once

namespace vantrel {

bool IsHostInstalled();

// Asks the communication service, and the running object table when that does not answer. It may take as long
// as a CommunicationClient waits.
bool IsHostRunning();

}  // namespace vantrel
