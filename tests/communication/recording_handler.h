#pragma once

#include <fmt/xchar.h>

#include "communication/communicator_handler.h"
#include "messages.h"
#include "pipes.h"

namespace Tessfeld::Communication::Base {

// Notes what it is told, answers a request that has a "Text" with that text, and has a name and a logo.
class RecordingHandler : public EmptyCommunicationHandler {
public:
    Journal events;

    void OnConnected(const Features& accepted, const Version& version) override {
        Record(fmt::format(L"connected {} {}", FormatVersion(version), fmt::join(accepted, L",")));
    }
    void OnDisconnected() override { Record(L"disconnected"); }
    void OnRejected() override { Record(L"rejected"); }

    void OnRequest(const std::wstring& sender, const Message& request, Message& reply) override {
        const std::wstring text = request.GetString(L"Text");
        Record(fmt::format(L"request {} from {}", text, sender));
        if (!text.empty()) reply = Note(MessageType::Acknowledgment, text);
    }
    void OnMessage(const std::wstring& sender, const Message& message) override {
        Record(fmt::format(L"message {} from {}", message.GetString(L"Text"), sender));
    }
    void OnAsyncMessage(const Message& message, const std::wstring& sender, uint64_t id) override {
        Record(fmt::format(L"async {} {} from {}", id, message.GetString(L"Text"), sender));
    }

    bool GetName(int32_t language, std::wstring& name) override {
        name = fmt::format(L"Name in {}", language);
        return true;
    }
    bool GetLogo(int32_t, Bytes& logo) override {
        logo = {1, 2, 3};
        return true;
    }

private:
    void Record(const std::wstring& event) { events.Add(com::ToNarrow(event)); }
};

}  // namespace Tessfeld::Communication::Base
