#pragma once

#include <atomic>
#include <chrono>

#include "communication/features.h"
#include "communication/message.h"

namespace Tessfeld::Communication {

// The service gives each connected client an id.
using ClientIds = std::vector<std::wstring>;

// One participant of the framework. All that it says goes through the communication service; a failure is a
// false result. Once it is destroyed, none of its threads is left.
class Communicator {
public:
    virtual ~Communicator() = default;

    virtual const std::wstring& GetName() const noexcept = 0;
    virtual const std::wstring& GetPipeName() const noexcept = 0;

    // A wait of zero has no limit.
    virtual bool WaitConnected(std::chrono::milliseconds wait) const noexcept = 0;

    // Whether the service has granted this feature, of those that were offered.
    virtual bool IsFeatureAccepted(std::wstring_view feature) const noexcept = 0;

    // Sends to the service. Where the type expects a reply, true means that one came, whatever it says.
    virtual bool Send(const Message& message, Message& reply) noexcept = 0;

    // Addresses the caller's own message, so that sending a large one to several clients copies nothing.
    bool SendTo(const std::wstring& destination, Message& message, Message& reply) noexcept;

    // Only for types that expect no reply.
    bool SendToMany(const ClientIds& destinations, const Message& message) noexcept;

    // Ids count from 1.
    bool SendAsync(const std::wstring& destination, const Message& message, uint64_t& asyncId) noexcept;

    bool Broadcast(const Message& message, const Features& features) noexcept;
    bool BroadcastToFeature(const Message& message, const std::wstring& feature) noexcept;
    bool BroadcastToAll(const Message& message) noexcept { return Broadcast(message, {}); }

    bool RequestInformation(const std::wstring& client, int32_t language, Message& reply) noexcept;

    bool GetClientsByProcessId(uint32_t processId, ClientIds& clients) noexcept;
    bool GetClientsByHashKey(std::wstring_view hashKey, ClientIds& clients) noexcept;

private:
    bool Post(const Message& message) noexcept;
    bool PostWrapped(Message envelope, const Message& content);
    bool RequestClients(const Message& request, ClientIds& clients);

    std::atomic<uint64_t> lastAsyncId_ = 0;
};

}  // namespace Tessfeld::Communication
