#pragma once

#include "communication/features.h"
#include "communication/message.h"
#include "communication/version.h"

namespace Tessfeld::Communication {

// What a communicator tells and asks its owner. The calls come from any of its threads, several at a time;
// none of these threads has an apartment.
class CommunicatorHandler {
public:
    virtual void OnConnected(const Features& accepted, const Version& serverVersion) = 0;
    virtual void OnDisconnected() = 0;
    virtual void OnRejected() = 0;

    // `reply` starts as a "Reject".
    virtual void OnRequest(const std::wstring& sender, const Message& request, Message& reply) = 0;
    virtual void OnMessage(const std::wstring& sender, const Message& message) = 0;
    virtual void OnAsyncMessage(const Message& message, const std::wstring& sender, uint64_t asyncId) = 0;

    // What others learn when they ask about this client; false leaves the item out.
    virtual bool GetName(int32_t language, std::wstring& name) = 0;
    virtual bool GetDescription(int32_t language, std::wstring& description) = 0;
    virtual bool GetIcon(int32_t language, Bytes& icon) = 0;
    virtual bool GetLogo(int32_t language, Bytes& logo) = 0;

protected:
    ~CommunicatorHandler() = default;
};

// Rejects requests, drops notifications and tells nothing about itself.
class EmptyCommunicationHandler : public CommunicatorHandler {
public:
    void OnConnected(const Features&, const Version&) override {}
    void OnDisconnected() override {}
    void OnRejected() override {}
    void OnRequest(const std::wstring&, const Message&, Message&) override {}
    void OnMessage(const std::wstring&, const Message&) override {}
    void OnAsyncMessage(const Message&, const std::wstring&, uint64_t) override {}
    bool GetName(int32_t, std::wstring&) override { return false; }
    bool GetDescription(int32_t, std::wstring&) override { return false; }
    bool GetIcon(int32_t, Bytes&) override { return false; }
    bool GetLogo(int32_t, Bytes&) override { return false; }
};

}  // namespace Tessfeld::Communication
