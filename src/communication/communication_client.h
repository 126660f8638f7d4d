// The library's way into the message framework:
//
//     CommunicationClient client(kLibraryClientName, deployment::kClientKey, {kOfferULD});
//     ClientIds hosts;
//     if (client.HasFeature(kAcceptULD, hosts)) client.Execute(sendToEach, client.Timeout(), delivered);
#pragma once

#include <functional>
#include <memory>

#include "communication/communicator.h"
#include "communication/communicator_handler.h"

namespace Tessfeld::Communication {

inline constexpr wchar_t kLibraryClientName[] = L"Tessfeld Vantrel";

// A started communicator, connected or still trying; null without a name or a key, or when it cannot listen.
// The handler must outlive it.
std::unique_ptr<Communicator> CreateCommunicator(std::wstring_view key, CommunicatorHandler& handler,
                                                 std::wstring_view name, const Features& offered) noexcept;

// Starts no thread until it is first asked for something, and leaves none when it is destroyed. For the use
// of one thread.
class CommunicationClient {
public:
    CommunicationClient(std::wstring_view name, std::wstring_view key, Features offered = {});
    CommunicationClient(const CommunicationClient&) = delete;
    CommunicationClient& operator=(const CommunicationClient&) = delete;

    // How long the library waits for a connection to the service.
    static constexpr std::chrono::milliseconds Timeout() noexcept { return std::chrono::seconds(3); }

    // Waits for the connection, without limit when `wait` is zero, and runs the work. True when it has run;
    // `result` is then what it returned.
    bool Execute(const std::function<bool(Communicator&)>& work, std::chrono::milliseconds wait,
                 bool& result) noexcept;

    // Asks for the connected clients that have one of the features. True when the service has answered, even
    // if it knows none.
    bool HasAnyFeature(const Features& features, ClientIds& clients) noexcept;
    bool HasFeature(const std::wstring& feature, ClientIds& clients) noexcept;

private:
    std::wstring name_;
    std::wstring key_;
    Features offered_;
    EmptyCommunicationHandler handler_;
    std::unique_ptr<Communicator> communicator_;  // last, because its threads call the handler
};

}  // namespace Tessfeld::Communication
