// The framework's timings. The registry holds them in seconds.
#pragma once

#include <chrono>

namespace Tessfeld::Communication {

struct CommunicationSettings {
    using Duration = std::chrono::milliseconds;

    // Between two "Alive" messages, and between two looks for silent clients.
    Duration aliveTimer = std::chrono::seconds(15);
    // Between two attempts to reach the service.
    Duration connectTimer = std::chrono::seconds(3);
    // The longest that a read, a write or a reply may take.
    Duration ioTimeout = std::chrono::seconds(5);
    // The silence after which a client is dropped.
    Duration aliveTimeout = std::chrono::seconds(30);
    // A pipe's default time-out. A server that shuts down gives its clients half of it to leave.
    Duration connectionTimeout = std::chrono::seconds(15);

    // What the registry says now.
    static CommunicationSettings Read();

    // What the registry said when this process first asked.
    static const CommunicationSettings& OfProcess();
};

}  // namespace Tessfeld::Communication
