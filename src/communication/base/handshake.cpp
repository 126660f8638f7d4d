#include "communication/base/handshake.h"

#include <utility>

#include "com/scope_exit.h"
#include "communication/attempt.h"
#include "communication/cryptography.h"
#include "frame/deployment.h"

namespace Tessfeld::Communication::Base {
namespace {

namespace deployment = vantrel::deployment;

constexpr size_t kChallengeSize = 1024;

std::optional<Message> Expect(CPipeConnection& connection, MessageType type) {
    auto message = connection.Receive();
    if (message && message->Type() != type) return {};
    return message;
}

// Empty when the part is missing, which no cryptographic step accepts.
ByteView DataOf(const Message& message, std::wstring_view name) noexcept {
    const MessagePart* part = message.FindPart(name);
    return part ? ByteView(part->Data()) : ByteView();
}

bool SendPlain(CPipeConnection& connection, MessageType type,
               std::initializer_list<std::pair<const wchar_t*, Bytes>> parts) {
    Message message(type);
    for (const auto& [name, data] : parts) message.AddBinary(name, data);
    return connection.SendFrame(message, false);
}

bool OfferSessionKey(CPipeConnection& connection) {
    const auto challenge = GenerateRandomBytes(kChallengeSize);
    if (!challenge || !SendPlain(connection, MessageType::ConnectionRequest, {{L"Data", *challenge}}))
        return false;

    const auto pass = Expect(connection, MessageType::ServerPass);
    if (!pass || !VerifySignature(deployment::GetPublicKeyDer(), *challenge, DataOf(*pass, L"Data")))
        return false;

    auto sessionKey = GenerateSessionKey();
    if (!sessionKey) return false;
    const auto sealed = RsaOaepEncrypt(DataOf(*pass, L"ServerKey"), *sessionKey);
    if (!sealed || !SendPlain(connection, MessageType::ClientPass, {{L"ClientKey", *sealed}})) return false;
    connection.SetSessionKey(std::move(*sessionKey));
    return true;
}

bool AcceptSessionKey(CPipeConnection& connection) {
    const auto request = Expect(connection, MessageType::ConnectionRequest);
    if (!request) return false;
    const auto signature = SignData(deployment::GetPrivateKeyDer(), DataOf(*request, L"Data"));
    if (!signature) return false;
    const auto keys = GenerateRsaKeyPair();
    if (!keys || !SendPlain(connection, MessageType::ServerPass,
                            {{L"ServerKey", keys->publicKey}, {L"Data", *signature}}))
        return false;

    const auto pass = Expect(connection, MessageType::ClientPass);
    if (!pass) return false;
    auto sessionKey = RsaOaepDecrypt(keys->privateKey, DataOf(*pass, L"ClientKey"));
    if (!sessionKey) return false;
    connection.SetSessionKey(std::move(*sessionKey));
    return true;
}

Message BuildHelloMessage(const Hello& hello) {
    Message message(MessageType::Hello);
    message.AddString(L"Name", hello.name);
    message.AddString(L"PipeName", hello.pipeName);
    message.AddString(L"SecureCustomerKey", hello.key);
    message.AddString(L"Version", FormatVersion(hello.version));
    message.AddInt(L"ProcessID", hello.processId);
    message.AddStrings(L"Flag", hello.features);
    return message;
}

Hello ReadHelloMessage(const Message& message) {
    const MessagePart* processId = message.FindPart(L"ProcessID");
    Hello hello{.name = message.GetString(L"Name"),
                .pipeName = message.GetString(L"PipeName"),
                .key = message.GetString(L"SecureCustomerKey"),
                .features = message.GetStrings(L"Flag"),
                .version = ParseVersion(message.GetString(L"Version")),
                .processId = static_cast<uint32_t>(processId ? processId->GetInt() : 0)};
    std::erase(hello.features, L"");
    return hello;
}

}  // namespace

ConnectResult ConnectPipe(std::wstring_view pipeName, const Hello& hello, const Event* stop,
                          std::chrono::milliseconds ioTimeout) noexcept {
    return Attempt([&] {
        ConnectResult result;
        com::Handle pipe = OpenPipe(pipeName, stop);
        if (!pipe) return result;
        auto connection = std::make_unique<CPipeConnection>(std::move(pipe), stop, ioTimeout);
        com::ScopeExit leaveWithoutGoodbye([&] { connection->Close(); });

        if (!OfferSessionKey(*connection) || !connection->Send(BuildHelloMessage(hello))) return result;
        const Message answer = connection->Receive().value_or(Message());
        result.rejected = answer.Type() == MessageType::Reject;
        if (answer.Type() != MessageType::Welcome) return result;

        result.accepted = answer.GetStrings(L"AcceptedFlag");
        result.version = ParseVersion(answer.GetString(L"Version"));
        leaveWithoutGoodbye.Dismiss();
        result.connection = std::move(connection);
        return result;
    });
}

std::unique_ptr<CPipeConnection> ConnectToClientPipe(const std::wstring& ownName, std::wstring_view pipeName,
                                                     std::chrono::milliseconds ioTimeout) {
    if (ownName.empty()) return nullptr;
    const Hello hello{
        .name = ownName, .pipeName = {}, .key = std::wstring(deployment::kPipeAccessKey), .features = {}};
    return ConnectPipe(pipeName, hello, nullptr, ioTimeout).connection;
}

std::optional<Hello> ReceiveHello(CPipeConnection& connection) {
    if (!AcceptSessionKey(connection)) return {};
    const auto message = Expect(connection, MessageType::Hello);
    if (!message) return {};
    return ReadHelloMessage(*message);
}

Message BuildWelcomeMessage(const Features& accepted) {
    Message message(MessageType::Welcome);
    message.AddString(L"Version", FormatVersion(kProtocolVersion));
    message.AddStrings(L"AcceptedFlag", accepted);
    return message;
}

}  // namespace Tessfeld::Communication::Base
