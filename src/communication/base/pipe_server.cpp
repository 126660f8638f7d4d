#include "communication/base/pipe_server.h"

#include <algorithm>
#include <utility>

#include "communication/attempt.h"
#include "frame/deployment.h"

namespace Tessfeld::Communication::Base {
namespace {

// The least time between two rounds of a thread that has nothing else to wait for.
constexpr std::chrono::milliseconds kRest(500);

}  // namespace

CPipeServer::CPipeServer(std::wstring name, std::wstring pipeName, const CommunicationSettings& settings)
    : name_(std::move(name)), pipeName_(std::move(pipeName)), settings_(settings) {
    noClients_.Set();
}

bool CPipeServer::Start() {
    if (started_ || IsPipeServed(pipeName_)) return false;
    started_ = true;
    waitingInstance_ = CreatePipeInstance(pipeName_, settings_.connectionTimeout);
    threads_.Start([this] {
        while (!WaitForAny({&stop_}, After(std::max(settings_.aliveTimer, kRest)))) CheckAlive();
    });
    threads_.Start([this] { Listen(); });
    return true;
}

std::vector<Peer> CPipeServer::Peers() const {
    const std::scoped_lock lock(clientsLock_);
    std::vector<Peer> peers;
    for (const Client& client : clients_) peers.push_back(client.peer);
    return peers;
}

void CPipeServer::Shutdown(Clients clients) noexcept {
    if (!std::exchange(started_, false)) return;
    StopAccepting();

    // Taken first: a client that is cut off leaves the list.
    const std::vector<Peer> peers = Attempt([&] { return Peers(); });
    if (clients == Clients::AreCutOff) stop_.Set();
    Attempt([&] { NotifyClientsOfExit(peers); });

    WaitForAny({&noClients_, &stop_}, After(settings_.connectionTimeout / 2));
    stop_.Set();
    threads_.Join();
}

std::optional<Features> CPipeServer::AcceptClient(const Hello& hello) {
    if (hello.key != vantrel::deployment::kPipeAccessKey) return {};
    return Features();
}

void CPipeServer::OnMessage(CPipeConnection& connection, const Peer&, const Message& message) {
    if (message.Type() == MessageType::ClientExit) connection.Close();
}

void CPipeServer::Listen() {
    while (!stop_.IsSet()) {
        Attempt([&] {
            com::Handle instance = std::move(waitingInstance_);
            const bool connected = instance && WaitForClient(instance.Get(), stop_);
            if (!connected && WaitForAny({&stop_}, After(kRest))) return;

            // Made before the handshake, so that the next client waits its turn instead of finding the pipe
            // busy.
            waitingInstance_ = CreatePipeInstance(pipeName_, settings_.connectionTimeout);
            if (connected && accepting_) Handshake(std::move(instance));
        });
    }
    waitingInstance_.Reset();
}

void CPipeServer::Handshake(com::Handle pipe) {
    ClientList newcomer;
    const auto client = newcomer.emplace(newcomer.end(), std::move(pipe), stop_, settings_.ioTimeout);
    auto hello = ReceiveHello(client->connection);
    if (!hello) return;
    auto accepted = AcceptClient(*hello);
    if (!accepted) {
        client->connection.Send(Message(MessageType::Reject));
        return;
    }

    // Under the lock, so that nobody is welcomed whom a shutdown would not find.
    const std::scoped_lock lock(clientsLock_);
    if (!accepting_ || !client->connection.Send(BuildWelcomeMessage(*accepted))) return;
    client->peer = {++lastNumber_, std::move(*hello), std::move(*accepted)};
    threads_.Start([this, client] { Serve(client); });
    clients_.splice(clients_.end(), newcomer);
    noClients_.Reset();
}

void CPipeServer::Serve(ClientList::iterator client) noexcept {
    Attempt([&] {
        while (const auto message = client->connection.Receive(CPipeConnection::Wait::Untimed)) {
            if (message->Type() != MessageType::Alive) OnMessage(client->connection, client->peer, *message);
        }
    });
    const std::scoped_lock lock(clientsLock_);
    clients_.erase(client);
    if (clients_.empty()) noClients_.Set();
}

void CPipeServer::CheckAlive() {
    const std::scoped_lock lock(clientsLock_);
    for (Client& client : clients_) {
        if (Clock::now() - client.connection.LastFrameTime() > settings_.aliveTimeout)
            client.connection.Close();
    }
}

void CPipeServer::NotifyClientsOfExit(const std::vector<Peer>& peers) const {
    for (const Peer& peer : peers) {
        if (const auto connection = ConnectToClientPipe(name_, peer.hello.pipeName, settings_.ioTimeout))
            connection->Send(Message(MessageType::ServerExit));
    }
}

}  // namespace Tessfeld::Communication::Base
