#pragma once

#include "communication/base/pipe_server.h"

namespace vantrel::service {

using namespace Tessfeld::Communication;

// The server pipe: knows who is connected, answers questions about them, and carries their messages to each
// other. Each message is carried by its sender's thread, over a new connection to the receiver's pipe.
class Router final : public Base::CPipeServer {
public:
    Router();
    ~Router() override { Shutdown(); }

private:
    using Peer = Base::Peer;
    using Filter = std::function<bool(const Peer&)>;

    std::optional<Features> AcceptClient(const Base::Hello& hello) override;
    void OnMessage(Base::CPipeConnection& connection, const Peer& sender, const Message& message) override;

    std::optional<Message> Answer(const Peer& sender, const Message& message);
    Message ListClients(MessageType type, const Filter& matches) const;
    void Distribute(const Peer& sender, const Message& envelope);
    std::optional<Message> Forward(const Peer& sender, Message message, const Filter& isReceiver);
};

}  // namespace vantrel::service
