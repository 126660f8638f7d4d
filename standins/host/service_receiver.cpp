#include "standins/host/service_receiver.h"

#include <stdexcept>

#include "com/scope_exit.h"
#include "com/variant.h"
#include "frame/deployment.h"
#include "standins/host/inbox.h"

namespace vantrel::host {
namespace {

constexpr wchar_t kName[] = L"Host stand-in";
constexpr std::chrono::seconds kConnectWait(60);

bool IsLuminaireData(const Message& request) {
    const MessagePart* version = request.FindPart(L"EntityVersion");
    const std::wstring target = request.GetString(L"Target");
    return request.Type() == MessageType::ULDData && request.GetString(L"Entity") == L"Luminaire" &&
           version && version->GetInt() == 1 && request.FindPart(L"ULD") &&
           (target == L"Project" || target == L"UserDatabase");
}

}  // namespace

ServiceReceiver::ServiceReceiver()
    : communicator_(CreateCommunicator(deployment::kClientKey, *this, kName, {kAcceptULD})) {
    if (!communicator_ || !communicator_->WaitConnected(kConnectWait))
        throw std::runtime_error("The communication service cannot be reached.");
}

void ServiceReceiver::OnRequest(const std::wstring&, const Message& request, Message& reply) {
    if (!IsLuminaireData(request) || FAILED(CoInitialize(nullptr))) return;
    const com::ScopeExit leaveApartment([] { CoUninitialize(); });

    auto data = com::Variant::ByteArray(request.FindPart(L"ULD")->Data());
    if (SUCCEEDED(TakeData(request.GetString(L"Target"), L"service", &data)))
        reply = Message(MessageType::Acknowledgment);
}

bool ServiceReceiver::GetName(int32_t, std::wstring& name) {
    name = kName;
    return true;
}

}  // namespace vantrel::host
