#include "communication/communication_client.h"

#include <utility>

#include "communication/attempt.h"
#include "communication/base/pipe_communicator.h"

namespace Tessfeld::Communication {
namespace {

bool RequestFeatureClients(Communicator& communicator, const Features& features, ClientIds& clients) {
    Message request(MessageType::FeatureRequestAny);
    request.AddStrings(L"Flag", features);
    Message reply;
    if (!communicator.Send(request, reply)) return false;

    for (const MessagePart* client : reply.FindParts(L"Client")) {
        const MessagePart* id = client->FindChild(L"ID");
        if (id && id->Type() == MessagePartType::String) clients.push_back(id->GetString());
    }
    return true;
}

}  // namespace

std::unique_ptr<Communicator> CreateCommunicator(std::wstring_view key, CommunicatorHandler& handler,
                                                 std::wstring_view name, const Features& offered) noexcept {
    if (name.empty() || key.empty()) return nullptr;
    return Attempt([&] {
        return Base::CreatePipeCommunicator(name, key, handler, offered, CommunicationSettings::OfProcess());
    });
}

CommunicationClient::CommunicationClient(std::wstring_view name, std::wstring_view key, Features offered)
    : name_(name), key_(key), offered_(std::move(offered)) {}

bool CommunicationClient::Execute(const std::function<bool(Communicator&)>& work,
                                  std::chrono::milliseconds wait, bool& result) noexcept {
    if (!communicator_) communicator_ = CreateCommunicator(key_, handler_, name_, offered_);
    if (!communicator_ || !communicator_->WaitConnected(wait)) return false;
    return Attempt([&] {
        result = work(*communicator_);
        return true;
    });
}

bool CommunicationClient::HasAnyFeature(const Features& features, ClientIds& clients) noexcept {
    clients.clear();
    const auto ask = [&](Communicator& communicator) {
        return RequestFeatureClients(communicator, features, clients);
    };
    bool answered = false;
    return !features.empty() && Execute(std::cref(ask), Timeout(), answered) && answered;
}

bool CommunicationClient::HasFeature(const std::wstring& feature, ClientIds& clients) noexcept {
    clients.clear();
    return Attempt([&] { return HasAnyFeature({feature}, clients); });
}

}  // namespace Tessfeld::Communication
