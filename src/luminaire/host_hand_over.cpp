#include "luminaire/host_hand_over.h"

#include <optional>
#include <utility>

#include "com/variant.h"
#include "frame/deployment.h"
#include "frame/running_object.h"
#include "storage/global_storage.h"

namespace vantrel {
namespace {

using namespace Tessfeld::Communication;

Message LuminaireMessage(Bytes storedForm, const wchar_t* target) {
    Message message(MessageType::ULDData);
    message.AddStringLuminaire(L"Entity");
    message.AddInt(L"EntityVersion", 1);
    message.AddBinary(L"ULD", std::move(storedForm));
    message.AddString(L"Target", target);
    return message;
}

// Nothing when the connector is not running or the call fails.
std::optional<long> CallConnector(const CROTDispatchDriver& connector, const wchar_t* method,
                                  const VARIANT& storedForm) noexcept {
    com::Variant answer;
    if (FAILED(connector.InvokeByName(method, storedForm, answer.Put()))) return std::nullopt;
    long status = 0;
    const bool told = answer.vt != VT_EMPTY && SUCCEEDED(com::Convert(answer, status));
    return told ? status : HostHandOver::kNotTaken;
}

long SendThroughConnectors(const VARIANT& storedForm, const wchar_t* method) noexcept {
    const CROTDispatchDriver byProgId;
    const CROTDispatchDriver byClassId(deployment::kHostConnectorClass);

    // They may belong to two hosts, so the second gets the luminaire whatever the first has answered.
    const auto first = CallConnector(byProgId, method, storedForm);
    const auto second = CallConnector(byClassId, method, storedForm);

    if (first && *first >= 1 && *first <= 3) return *first;
    if (byProgId && byClassId && !first && !second) return HostHandOver::kConnectorsFailed;
    return second.value_or(HostHandOver::kNotTaken);
}

}  // namespace

HostHandOver::HostHandOver() : client_(kLibraryClientName, deployment::kClientKey, {kOfferULD}) {}

long HostHandOver::Send(const VARIANT& storedForm, const HandOverTarget& target) {
    if (SendThroughService(storedForm, target.messageTarget)) return kDelivered;
    return SendThroughConnectors(storedForm, target.connectorMethod);
}

bool HostHandOver::SendThroughService(const VARIANT& storedForm, const wchar_t* target) {
    CGlobalStorage block;
    if (FAILED(block.FromSafeArray(storedForm))) return false;
    Bytes bytes = block.ToBytes();
    ClientIds hosts;
    if (bytes.empty() || !client_.HasFeature(kAcceptULD, hosts) || hosts.empty()) return false;

    Message message = LuminaireMessage(std::move(bytes), target);
    const auto sendToEach = [&](Communicator& communicator) {
        bool answered = false;
        for (const std::wstring& host : hosts) {
            Message reply;  // whatever it says: hosts may rely on any reply counting as delivery
            answered |= communicator.SendTo(host, message, reply);
        }
        return answered;
    };
    bool delivered = false;
    return client_.Execute(sendToEach, client_.Timeout(), delivered) && delivered;
}

}  // namespace vantrel
