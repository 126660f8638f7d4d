#pragma once

#include "communication/base/pipe_server.h"
#include "communication/pipe_names.h"
#include "frame/deployment.h"
#include "messages.h"
#include "pipes.h"

namespace Tessfeld::Communication::Base {

// Notes what it is sent. Under the server pipe's name it asks for the client key, and grants the last
// feature.
class RecordingServer final : public CPipeServer {
public:
    using Answer = std::function<void(CPipeConnection&, const Message&)>;

    explicit RecordingServer(std::wstring pipeName = MakeClientPipeName(),
                             CommunicationSettings settings = kPatient, Answer answer = {})
        : CPipeServer(L"Recorder", std::move(pipeName), WithoutGrace(settings)), answer_(std::move(answer)) {
        if (!Start()) throw std::runtime_error("The pipe is taken.");
    }
    ~RecordingServer() override { Shutdown(); }

    Journal received;

private:
    static CommunicationSettings WithoutGrace(CommunicationSettings settings) {
        settings.connectionTimeout = 0s;
        return settings;
    }

    std::optional<Features> AcceptClient(const Hello& hello) override {
        if (GetPipeName() != kServerPipeName) return CPipeServer::AcceptClient(hello);
        if (hello.key != vantrel::deployment::kClientKey) return {};
        return hello.features.empty() ? Features() : Features{hello.features.back()};
    }

    void OnMessage(CPipeConnection& connection, const Peer& peer, const Message& message) override {
        received.Add(Show(message));
        if (answer_) answer_(connection, message);
        CPipeServer::OnMessage(connection, peer, message);
    }

    Answer answer_;
};

// Connects as a communicator's peer that listens under `ownPipeName`.
inline std::unique_ptr<CPipeConnection> Visit(const std::wstring& pipeName, std::wstring ownPipeName = {}) {
    const Hello hello{
        L"Visitor", std::move(ownPipeName), std::wstring(vantrel::deployment::kPipeAccessKey), {}};
    auto connection = ConnectPipe(pipeName, hello, nullptr, 60s).connection;
    if (!connection) throw std::runtime_error("The visitor was not welcomed.");
    return connection;
}

}  // namespace Tessfeld::Communication::Base
