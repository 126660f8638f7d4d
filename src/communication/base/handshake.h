// How every connection begins: the listener proves that it has the framework's key, gets a session key, and
// answers the caller's "Hello" with "Welcome" or "Reject".
#pragma once

#include <memory>

#include "communication/base/pipe_connection.h"
#include "communication/features.h"
#include "communication/version.h"

namespace Tessfeld::Communication::Base {

// What the connecting side says about itself.
struct Hello {
    std::wstring name;
    std::wstring pipeName;  // where it listens itself, if it does
    std::wstring key;
    Features features;
    Version version = kProtocolVersion;
    uint32_t processId = GetCurrentProcessId();
};

struct ConnectResult {
    std::unique_ptr<CPipeConnection> connection;  // null unless the listener said "Welcome"
    bool rejected = false;
    Features accepted;
    Version version{};
};

// The connecting side. `stop` may be null, and stays with the connection.
ConnectResult ConnectPipe(std::wstring_view pipeName, const Hello& hello, const Event* stop,
                          std::chrono::milliseconds ioTimeout) noexcept;

// Connects to a communicator's own pipe, with the key that all of them share.
std::unique_ptr<CPipeConnection> ConnectToClientPipe(const std::wstring& ownName, std::wstring_view pipeName,
                                                     std::chrono::milliseconds ioTimeout);

// The listening side, up to the point where the caller waits for "Welcome" or "Reject".
std::optional<Hello> ReceiveHello(CPipeConnection& connection);

Message BuildWelcomeMessage(const Features& accepted);

}  // namespace Tessfeld::Communication::Base
