#pragma once

#include "communication/base/pipe_server.h"
#include "communication/base/recursive_lock.h"
#include "communication/communicator.h"
#include "communication/communicator_handler.h"

namespace Tessfeld::Communication::Base {

// Speaks over a connection to the service, which a thread keeps alive and renews, and is spoken to on a pipe
// of its own.
class CPipeCommunicator final : public Communicator, private CPipeServer {
public:
    CPipeCommunicator(std::wstring_view name, std::wstring_view key, CommunicatorHandler& handler,
                      Features offered, const CommunicationSettings& settings);
    ~CPipeCommunicator() override;

    // Whether it listens. That the service cannot be reached is no failure: it keeps trying.
    bool Start();

    const std::wstring& GetName() const noexcept override { return CPipeServer::GetName(); }
    const std::wstring& GetPipeName() const noexcept override { return CPipeServer::GetPipeName(); }
    bool WaitConnected(std::chrono::milliseconds wait) const noexcept override;
    bool IsFeatureAccepted(std::wstring_view feature) const noexcept override;
    bool Send(const Message& message, Message& reply) noexcept override;

private:
    void ConnectToServer() noexcept;
    void Disconnect() noexcept;
    // Disconnects, and has the next request or the timer, whichever comes first, connect anew.
    void GiveUpConnection() noexcept;
    void RunAliveTimer() noexcept;
    void KeepAlive() noexcept;

    void OnMessage(CPipeConnection& connection, const Peer& peer, const Message& message) override;
    Message BuildInformationReply(const Message& request);
    void DispatchAsync(const Message& envelope);
    void DispatchToHandler(CPipeConnection& connection, const Message& message);

    const Hello hello_;
    CommunicatorHandler& handler_;

    // Held for a request with its reply, and while the handler hears of the connection; it may send from
    // there.
    mutable RecursiveLock connectionLock_;
    std::unique_ptr<CPipeConnection> server_;
    Features accepted_;
    Event connected_;
    std::atomic<bool> renewalDue_ = false;  // the connection was given up by a request

    Event stopping_;
    Event timerChanged_;
    ThreadGroup aliveTimer_;
    ThreadGroup notifications_;
};

// Null when it cannot listen.
std::unique_ptr<Communicator> CreatePipeCommunicator(std::wstring_view name, std::wstring_view key,
                                                     CommunicatorHandler& handler, const Features& offered,
                                                     const CommunicationSettings& settings);

}  // namespace Tessfeld::Communication::Base
