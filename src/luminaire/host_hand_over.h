// Giving a luminaire to the running host application.
#pragma once

#include <windows.h>

#include "communication/communication_client.h"

namespace vantrel {

// A place in the host, as each of the two roads names it.
struct HandOverTarget {
    const wchar_t* messageTarget;
    const wchar_t* connectorMethod;
};

inline constexpr HandOverTarget kHostProject{L"Project", L"AddLuminaireToProject2"};
inline constexpr HandOverTarget kHostUserDatabase{L"UserDatabase", L"AddLuminaireToUserDatabase2"};

// Connects to the communication service at the first hand-over, and stays connected for the next.
class HostHandOver {
public:
    // A connector's own status is passed on as it is; 1 to 3 mean that the host has dealt with the luminaire.
    static constexpr long kDelivered = 1;
    static constexpr long kConnectorsFailed = 4;
    static constexpr long kNotTaken = 5;

    HostHandOver();

    // Offers a product's stored form to the service's clients and, when none takes it, to the host's
    // connectors. Returns the status.
    long Send(const VARIANT& storedForm, const HandOverTarget& target);

private:
    bool SendThroughService(const VARIANT& storedForm, const wchar_t* target);

    Tessfeld::Communication::CommunicationClient client_;
};

}  // namespace vantrel
