#pragma once

#include <list>

#include "communication/base/handshake.h"
#include "communication/base/thread_group.h"
#include "communication/settings.h"

namespace Tessfeld::Communication::Base {

// A client that a server has welcomed.
struct Peer {
    uint32_t number;  // counts the server's clients from 1
    Hello hello;
    Features accepted;
};

// Listens on a pipe. One thread admits the clients, one drops those that have fallen silent, and each client
// gets a thread that receives its messages.
//
// These threads call the virtual functions, so a derived class calls Shutdown in its own destructor.
class CPipeServer {
public:
    CPipeServer(std::wstring name, std::wstring pipeName, const CommunicationSettings& settings);
    virtual ~CPipeServer() { Shutdown(); }

    const std::wstring& GetName() const noexcept { return name_; }
    const std::wstring& GetPipeName() const noexcept { return pipeName_; }

    // False when this server or another already listens under the name.
    bool Start();

    // Whoever connects from now on is hung up on.
    void StopAccepting() noexcept { accepting_ = false; }

    // In the order they came. A client is among them by the time it reads its "Welcome".
    std::vector<Peer> Peers() const;

protected:
    const CommunicationSettings& Settings() const noexcept { return settings_; }

    enum class Clients { MayFinish, AreCutOff };

    // Sends "ServerExit" to the pipe of each client and ends all threads. A second call does nothing.
    void Shutdown(Clients clients = Clients::MayFinish) noexcept;

    // The features to grant, or nothing to reject. By default the pipe access key is asked for.
    virtual std::optional<Features> AcceptClient(const Hello& hello);

    // Gets all but "Alive". By default "ClientExit" closes the connection and the rest is dropped.
    virtual void OnMessage(CPipeConnection& connection, const Peer& peer, const Message& message);

private:
    struct Client {
        Client(com::Handle pipe, const Event& stop, std::chrono::milliseconds ioTimeout)
            : connection(std::move(pipe), &stop, ioTimeout) {}
        ~Client() { connection.Close(); }  // a server says no goodbye on this connection

        CPipeConnection connection;
        Peer peer{};
    };
    using ClientList = std::list<Client>;

    void Listen();
    void Handshake(com::Handle pipe);
    void Serve(ClientList::iterator client) noexcept;
    void CheckAlive();
    void NotifyClientsOfExit(const std::vector<Peer>& peers) const;

    const std::wstring name_;
    const std::wstring pipeName_;
    const CommunicationSettings settings_;

    bool started_ = false;
    std::atomic<bool> accepting_ = true;
    Event stop_;
    com::Handle waitingInstance_;  // the listener's, once it runs

    mutable std::mutex clientsLock_;  // guards the next three
    ClientList clients_;
    uint32_t lastNumber_ = 0;
    Event noClients_;

    ThreadGroup threads_;
};

}  // namespace Tessfeld::Communication::Base
