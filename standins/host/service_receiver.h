#pragma once

#include "communication/communication_client.h"

namespace vantrel::host {

using namespace Tessfeld::Communication;

// A client of the communication service that accepts "ULDData".
class ServiceReceiver final : private EmptyCommunicationHandler {
public:
    // Throws when the service cannot be reached.
    ServiceReceiver();

private:
    void OnRequest(const std::wstring& sender, const Message& request, Message& reply) override;
    bool GetName(int32_t language, std::wstring& name) override;

    std::unique_ptr<Communicator> communicator_;
};

}  // namespace vantrel::host
