/*
 * Accepts luminaires that come as messages through the communication service. The constructor
 * connects and waits for the connection; after that OnRequest is called for each message.
 * ReadLuminaireData checks the message strictly and picks out the stored form and the target,
 * which go on to the inbox. An acknowledgment is sent only if the inbox took the product;
 * otherwise the reply stays as it was passed in.
 */
#include "standins/host/service_receiver.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "com/scope_exit.h"
#include "com/variant.h"
#include "frame/deployment.h"
#include "standins/host/inbox.h"

namespace vantrel::host {
namespace {

constexpr wchar_t kName[] = L"Host stand-in";
constexpr std::chrono::seconds kConnectWait(60);

struct LuminaireData {
    // Refers to the bytes inside the request, so this must not outlive the message.
    const Bytes& storedForm;
    std::wstring target;
};

// Read by position and type, as the hand-over gives them. After them come only the parts that the road adds.
std::optional<LuminaireData> ReadLuminaireData(const Message& request) {
    using enum MessagePartType;
    constexpr std::pair<std::wstring_view, MessagePartType> kLayout[] = {
        {L"Entity", String}, {L"EntityVersion", Int32}, {L"ULD", Binary}, {L"Target", String}};
    if (request.Type() != MessageType::ULDData || request.Version() != 1) return {};

    std::array<const MessagePart*, std::size(kLayout)> parts{};
    auto part = request.Parts().begin();
    for (size_t i = 0; i < parts.size(); ++i, ++part) {
        const auto& [name, type] = kLayout[i];
        // The end is tested first, so a message with too few parts is turned down before a part is
        // read.
        if (part == request.Parts().end() || part->Name() != name || part->Type() != type) return {};
        parts[i] = &*part;
    }
    for (; part != request.Parts().end(); ++part) {
        if (part->Name() != L"Destination" && part->Name() != L"Sender") return {};
    }

    const auto [entity, version, storedForm, target] = parts;
    const std::wstring targetName = target->GetString();
    if (entity->GetString() != L"Luminaire" || version->GetInt() != 1 ||
        (targetName != L"Project" && targetName != L"UserDatabase"))
        return {};
    return LuminaireData{storedForm->Data(), targetName};
}

}  // namespace

ServiceReceiver::ServiceReceiver()
    : communicator_(CreateCommunicator(deployment::kClientKey, *this, kName, {kAcceptULD})) {
    if (!communicator_ || !communicator_->WaitConnected(kConnectWait))
        throw std::runtime_error("The communication service cannot be reached.");
}

void ServiceReceiver::OnRequest(const std::wstring&, const Message& request, Message& reply) {
    const auto luminaire = ReadLuminaireData(request);
    // The calling thread may have no apartment yet, and the product object needs one. A thread
    // that is already initialised yields S_FALSE, which passes and still has to be balanced.
    if (!luminaire || FAILED(CoInitialize(nullptr))) return;
    // Declared before `data`, so the apartment is left only after the variant has been destroyed.
    const com::ScopeExit leaveApartment([] { CoUninitialize(); });

    auto data = com::Variant::ByteArray(luminaire->storedForm);
    if (SUCCEEDED(TakeData(luminaire->target, L"service", &data)))
        reply = Message(MessageType::Acknowledgment);
}

bool ServiceReceiver::GetName(int32_t, std::wstring& name) {
    name = kName;
    return true;
}

}  // namespace vantrel::host
