#include "standins/service/router.h"

#include <algorithm>

#include <fmt/xchar.h>

#include "communication/cryptography.h"
#include "communication/message_format.h"
#include "communication/pipe_names.h"
#include "frame/deployment.h"

namespace vantrel::service {
namespace {

using Base::Peer;

bool Contains(const auto& texts, const std::wstring& text) {
    return std::ranges::find(texts, text) != std::end(texts);
}

// With our process id, so that an id from before a restart names nobody.
std::wstring IdOf(const Peer& peer) {
    return fmt::format(L"{}-{}", GetCurrentProcessId(), peer.number);
}

std::wstring HashKeyOf(const Peer& peer) {
    const std::wstring& name = peer.hello.name;
    return fmt::format(L"{:02X}", fmt::join(ComputeSha1(BytesOf(name.data(), name.size())), L""));
}

auto HasAny(Features features) {
    return [features](const Peer& peer) {
        return std::ranges::any_of(features,
                                   [&](const auto& feature) { return Contains(peer.accepted, feature); });
    };
}

auto HasAll(Features features) {
    return [features](const Peer& peer) {
        return std::ranges::all_of(features,
                                   [&](const auto& feature) { return Contains(peer.accepted, feature); });
    };
}

auto IsOneOf(std::vector<std::wstring> ids) {
    return [ids](const Peer& peer) { return Contains(ids, IdOf(peer)); };
}

MessagePart Describe(const Peer& peer) {
    Message fields;
    fields.AddString(L"ID", IdOf(peer));
    fields.AddString(L"Name", peer.hello.name);
    fields.AddString(L"HashKey", HashKeyOf(peer));
    return {L"Client", MessagePartType::Binary, {}, 0, fields.Parts()};
}

}  // namespace

Router::Router()
    : CPipeServer(L"Communication service", kServerPipeName, CommunicationSettings::OfProcess()) {}

std::optional<Features> Router::AcceptClient(const Base::Hello& hello) {
    if (hello.key != deployment::kClientKey) return {};
    Features granted = hello.features;
    std::erase_if(granted, [](const std::wstring& feature) { return !Contains(kFeatureTable, feature); });
    return granted;
}

void Router::OnMessage(Base::CPipeConnection& connection, const Peer& sender, const Message& message) {
    if (message.Type() == MessageType::ClientExit) return connection.Close();
    const auto reply = Answer(sender, message);
    if (!MessageTypeExpectsReply(message.Type())) return;

    // The sender would take any reply, even a "Reject", for proof that its request has arrived.
    if (!reply || !connection.Send(*reply)) connection.Close();
}

std::optional<Message> Router::Answer(const Peer& sender, const Message& message) {
    using enum MessageType;
    switch (message.Type()) {
        case FeatureRequestAny: return ListClients(FeatureReply, HasAny(message.GetStrings(L"Flag")));
        case FeatureRequestAll: return ListClients(FeatureReply, HasAll(message.GetStrings(L"Flag")));
        case ClientFromProcessIdRequest:
            return ListClients(ClientListReply, [id = message.FindPart(L"ProcessID")](const Peer& peer) {
                return id && static_cast<uint32_t>(id->GetInt()) == peer.hello.processId;
            });
        case ClientFromHashRequest:
            return ListClients(ClientListReply, [key = message.GetString(L"HashKey")](const Peer& peer) {
                return HashKeyOf(peer) == key;
            });
        case InformationRequest: return Forward(sender, message, IsOneOf({message.GetString(L"Client")}));
        case Broadcast: Distribute(sender, message); return {};
        default: return Forward(sender, message, IsOneOf(message.GetStrings(L"Destination")));
    }
}

Message Router::ListClients(MessageType type, const Filter& matches) const {
    Message list(type);
    for (const Peer& peer : Peers()) {
        if (matches(peer)) list.Add(Describe(peer));
    }
    return list;
}

void Router::Distribute(const Peer& sender, const Message& envelope) {
    const MessagePart* content = envelope.FindPart(L"Message");
    Message message;
    if (!content || !DeserializeMessage(content->Data(), message)) return;

    const Features features = envelope.GetStrings(L"Flag");
    Forward(sender, std::move(message), [&](const Peer& peer) {
        return peer.number != sender.number && (features.empty() || HasAny(features)(peer));
    });
}

// Gives the last reply that came.
std::optional<Message> Router::Forward(const Peer& sender, Message message, const Filter& isReceiver) {
    message.RemoveParts(L"Sender");  // nobody speaks under another's id
    message.AddString(L"Sender", IdOf(sender));

    std::optional<Message> reply;
    for (const Peer& peer : Peers()) {
        if (!isReceiver(peer)) continue;
        const auto connection =
            Base::ConnectToClientPipe(GetName(), peer.hello.pipeName, Settings().ioTimeout);
        if (!connection || !connection->Send(message) || !MessageTypeExpectsReply(message.Type())) continue;
        if (auto answer = connection->Receive(); !connection->IsClosed() && answer) reply = std::move(answer);
    }
    return reply;
}

}  // namespace vantrel::service
