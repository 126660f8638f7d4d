#include "communication/communicator.h"

#include <utility>

#include "communication/attempt.h"
#include "communication/message_format.h"

namespace Tessfeld::Communication {
namespace {

void Address(Message& message, const ClientIds& destinations) {
    message.RemoveParts(L"Destination");
    for (const std::wstring& destination : destinations) {
        if (!destination.empty()) message.AddString(L"Destination", destination);
    }
}

}  // namespace

bool Communicator::SendTo(const std::wstring& destination, Message& message, Message& reply) noexcept {
    return Attempt([&] {
        Address(message, {destination});
        return Send(message, reply);
    });
}

bool Communicator::SendToMany(const ClientIds& destinations, const Message& message) noexcept {
    if (destinations.empty() || MessageTypeExpectsReply(message.Type())) return false;
    return Attempt([&] {
        Message copy = message;
        Address(copy, destinations);
        return Post(copy);
    });
}

bool Communicator::SendAsync(const std::wstring& destination, const Message& message,
                             uint64_t& asyncId) noexcept {
    return !destination.empty() && Attempt([&] {
        const uint64_t id = ++lastAsyncId_;
        Message envelope(MessageType::AsyncMessage);
        envelope.AddInt64(L"AsyncID", id);
        envelope.AddString(L"Destination", destination);
        if (!PostWrapped(std::move(envelope), message)) return false;
        asyncId = id;
        return true;
    });
}

bool Communicator::Broadcast(const Message& message, const Features& features) noexcept {
    return Attempt([&] {
        Message envelope(MessageType::Broadcast);
        envelope.AddStrings(L"Flag", features);
        return PostWrapped(std::move(envelope), message);
    });
}

bool Communicator::BroadcastToFeature(const Message& message, const std::wstring& feature) noexcept {
    return Attempt([&] { return Broadcast(message, {feature}); });
}

bool Communicator::RequestInformation(const std::wstring& client, int32_t language, Message& reply) noexcept {
    return !client.empty() && Attempt([&] {
        Message request(MessageType::InformationRequest);
        request.AddString(L"Client", client);
        request.AddInt(L"LangID", language);
        return Send(request, reply);
    });
}

bool Communicator::GetClientsByProcessId(uint32_t processId, ClientIds& clients) noexcept {
    clients.clear();
    return Attempt([&] {
        Message request(MessageType::ClientFromProcessIdRequest);
        request.AddInt(L"ProcessID", processId);
        return RequestClients(request, clients);
    });
}

bool Communicator::GetClientsByHashKey(std::wstring_view hashKey, ClientIds& clients) noexcept {
    clients.clear();
    return Attempt([&] {
        Message request(MessageType::ClientFromHashRequest);
        request.AddString(L"HashKey", hashKey);
        return RequestClients(request, clients);
    });
}

bool Communicator::Post(const Message& message) noexcept {
    Message noReply;
    return Send(message, noReply);
}

bool Communicator::PostWrapped(Message envelope, const Message& content) {
    Bytes bytes;
    if (!SerializeMessage(content, bytes)) return false;
    envelope.AddBinary(L"Message", std::move(bytes));
    return Post(envelope);
}

bool Communicator::RequestClients(const Message& request, ClientIds& clients) {
    Message reply;
    if (!Send(request, reply)) return false;
    for (const MessagePart* client : reply.FindParts(L"Client")) {
        if (const MessagePart* id = client->FindChild(L"ID")) clients.push_back(id->GetString());
    }
    return true;
}

}  // namespace Tessfeld::Communication
