#include "communication/base/pipe_communicator.h"

#include <algorithm>
#include <utility>

#include "communication/attempt.h"
#include "communication/com_service.h"
#include "communication/message_format.h"
#include "communication/pipe_names.h"

namespace Tessfeld::Communication::Base {
namespace {

// Keeps a timer that is set to 0 from spinning.
constexpr std::chrono::milliseconds kShortestPeriod(100);

}  // namespace

CPipeCommunicator::CPipeCommunicator(std::wstring_view name, std::wstring_view key,
                                     CommunicatorHandler& handler, Features offered,
                                     const CommunicationSettings& settings)
    : CPipeServer(std::wstring(name), MakeClientPipeName(), settings),
      hello_{.name = GetName(),
             .pipeName = GetPipeName(),
             .key = std::wstring(key),
             .features = std::move(offered)},
      handler_(handler) {}

CPipeCommunicator::~CPipeCommunicator() {
    stopping_.Set();
    aliveTimer_.Join();
    StopAccepting();
    Disconnect();
    Shutdown(Clients::AreCutOff);
    notifications_.Join();
}

bool CPipeCommunicator::Start() {
    const std::scoped_lock lock(connectionLock_);
    ConnectToServer();
    aliveTimer_.Start([this] { RunAliveTimer(); });
    return CPipeServer::Start();
}

bool CPipeCommunicator::WaitConnected(std::chrono::milliseconds wait) const noexcept {
    return WaitForAny({&connected_}, wait.count() == 0 ? kNever : After(wait));
}

bool CPipeCommunicator::IsFeatureAccepted(std::wstring_view feature) const noexcept {
    const std::scoped_lock lock(connectionLock_);
    return std::ranges::find(accepted_, feature) != accepted_.end();
}

bool CPipeCommunicator::Send(const Message& message, Message& reply) noexcept {
    const std::scoped_lock lock(connectionLock_);
    if (renewalDue_) ConnectToServer();
    if (!server_) return false;
    if (!server_->Send(message)) {
        // A broken pipe stays broken, and the next request should not wait for the timer to notice.
        if (server_->IsClosed()) GiveUpConnection();
        return false;
    }
    if (!MessageTypeExpectsReply(message.Type())) return true;

    auto answer = server_->Receive();
    if (answer && answer->Type() != MessageType::ConnectionClosing) {
        reply = std::move(*answer);
        return true;
    }
    // Replies carry no number: one that came late would pass for the answer to the next request.
    GiveUpConnection();
    return false;
}

void CPipeCommunicator::GiveUpConnection() noexcept {
    Disconnect();
    renewalDue_ = true;
    timerChanged_.Set();
}

void CPipeCommunicator::ConnectToServer() noexcept {
    const std::scoped_lock lock(connectionLock_);
    renewalDue_ = false;
    if (server_ || stopping_.IsSet() || hello_.key.empty()) return;

    Attempt([&] {
        if (!IsComServiceRunning() && EnsureComServiceRunning()) WaitForPipe(kServerPipeName, &stopping_);

        ConnectResult result = ConnectPipe(kServerPipeName, hello_, &stopping_, Settings().ioTimeout);
        if (result.rejected) handler_.OnRejected();
        if (!result.connection) return;

        server_ = std::move(result.connection);
        server_->SetStop(nullptr);  // it still has "ClientExit" to say when we are stopping
        accepted_ = result.accepted;
        connected_.Set();
        timerChanged_.Set();
        handler_.OnConnected(result.accepted, result.version);
    });
}

void CPipeCommunicator::Disconnect() noexcept {
    const std::scoped_lock lock(connectionLock_);
    accepted_.clear();
    if (const auto server = std::move(server_)) {
        server->Send(Message(MessageType::ClientExit));
        server->Close();
    }
    connected_.Reset();
    timerChanged_.Set();
    Attempt([&] { handler_.OnDisconnected(); });
}

void CPipeCommunicator::RunAliveTimer() noexcept {
    Clock::time_point lastRun = Clock::now();
    for (;;) {
        timerChanged_.Reset();
        const auto period = connected_.IsSet() ? Settings().aliveTimer : Settings().connectTimer;
        const Deadline due = renewalDue_ ? lastRun : lastRun + std::max(period, kShortestPeriod);

        const Event* woken = WaitForAny({&stopping_, &timerChanged_}, due);
        if (woken == &stopping_) return;
        if (woken) continue;
        KeepAlive();
        lastRun = Clock::now();
    }
}

void CPipeCommunicator::KeepAlive() noexcept {
    const std::scoped_lock lock(connectionLock_);
    ConnectToServer();
    if (server_ && !server_->Send(Message(MessageType::Alive))) Disconnect();
}

void CPipeCommunicator::OnMessage(CPipeConnection& connection, const Peer&, const Message& message) {
    switch (message.Type()) {
        case MessageType::ConnectionClosing: break;
        case MessageType::ClientExit: connection.Close(); break;
        case MessageType::ServerExit: Disconnect(); break;
        case MessageType::AsyncMessage: DispatchAsync(message); break;
        case MessageType::InformationRequest:
            if (connection.Send(BuildInformationReply(message))) break;
            [[fallthrough]];
        default: DispatchToHandler(connection, message);
    }
}

Message CPipeCommunicator::BuildInformationReply(const Message& request) {
    Message reply(MessageType::InformationReply);
    const MessagePart* languagePart = request.FindPart(L"LangID");
    if (!languagePart) return reply;

    const int32_t language = languagePart->GetInt();
    if (std::wstring name; handler_.GetName(language, name)) reply.AddString(L"Name", name);
    if (std::wstring text; handler_.GetDescription(language, text)) reply.AddString(L"Description", text);
    if (Bytes icon; handler_.GetIcon(language, icon)) reply.AddBinary(L"Icon", std::move(icon));
    if (Bytes logo; handler_.GetLogo(language, logo)) reply.AddBinary(L"Logo", std::move(logo));
    return reply;
}

void CPipeCommunicator::DispatchAsync(const Message& envelope) {
    const MessagePart* id = envelope.FindPart(L"AsyncID");
    const MessagePart* sender = envelope.FindPart(L"Sender");
    const MessagePart* content = envelope.FindPart(L"Message");
    Message message;
    if (id && sender && content && DeserializeMessage(content->Data(), message))
        handler_.OnAsyncMessage(message, sender->GetString(), id->GetInt64());
}

void CPipeCommunicator::DispatchToHandler(CPipeConnection& connection, const Message& message) {
    const std::wstring sender = message.GetString(L"Sender");
    if (MessageTypeExpectsReply(message.Type())) {
        Message reply(MessageType::Reject);
        handler_.OnRequest(sender, message, reply);
        connection.Send(reply);
    } else {
        notifications_.Start([this, sender, message] { handler_.OnMessage(sender, message); });
    }
}

std::unique_ptr<Communicator> CreatePipeCommunicator(std::wstring_view name, std::wstring_view key,
                                                     CommunicatorHandler& handler, const Features& offered,
                                                     const CommunicationSettings& settings) {
    auto communicator = std::make_unique<CPipeCommunicator>(name, key, handler, offered, settings);
    if (!communicator->Start()) return nullptr;
    return communicator;
}

}  // namespace Tessfeld::Communication::Base
