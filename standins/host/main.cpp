// Stands in for the host application: accepts luminaires and prints a line for each.

#include <windows.h>

#include <cstdio>
#include <map>
#include <span>
#include <stdexcept>

#include "com/handle.h"
#include "com/result.h"
#include "frame/deployment.h"
#include "standins/host/connector.h"
#include "standins/host/inbox.h"
#include "standins/host/quit_event.h"
#include "standins/host/service_receiver.h"

namespace vantrel::host {
namespace {

constexpr char kUsage[] = R"(usage: host_standin ROAD... | --quit
  --service                    accept luminaires through the communication service
  --connector[=STATUS]         run the connector that is found by its ProgID
  --fixed-connector[=STATUS]   run the connector that is found by its class id
  --quit                       end the hosts that are running
STATUS is what the connector answers, 1 unless given; "fail" makes its calls fail.)";

// The value of each option that was given; "1" where it has none.
using Options = std::map<std::wstring, std::wstring>;

Options Parse(std::span<wchar_t*> arguments) {
    Options options;
    for (const std::wstring argument : arguments) {
        const size_t equals = argument.find(L'=');
        // "--connector=5" is stored as "--connector" with "5", and "--service" as itself with "1".
        // An option that is given twice counts once, with its last value.
        options[argument.substr(0, equals)] = equals == argument.npos ? L"1" : argument.substr(equals + 1);
    }
    const size_t roads =
        options.count(L"--service") + options.count(L"--connector") + options.count(L"--fixed-connector");
    // An unknown option makes the map larger than the number of roads. "--service --quit" gives
    // one road but two entries, and so ends with the usage.
    if (roads == 0 || roads != options.size()) throw std::runtime_error(kUsage);
    return options;
}

std::optional<long> Status(const std::wstring& value) {
    if (value == L"fail") return {};
    return std::stol(value);
}

void PumpMessagesUntil(HANDLE event) {
    // With one handle, WAIT_OBJECT_0 + 1 means that messages are waiting; the event, or a failed
    // wait, ends the loop. The main thread is a single-threaded apartment, so COM calls from
    // outside reach the connectors only while it dispatches messages.
    while (MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
        // The queue is emptied each time, because the wait does not wake again for messages that
        // were already there.
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    }
}

void Run(Options options) {
    // The event is manual-reset and shared by name, so one SetEvent ends all running hosts and not
    // just the first to wake.
    const com::Handle quit(CreateEventW(nullptr, TRUE, FALSE, kQuitEventName));

    // Keeps the object model loaded, so that no sender has to wait for that.
    ComPtr<IUnknown> model;
    com::ThrowIfFailed(com::CreateInstance(deployment::kProductClass, model));

    // Destruction runs in reverse order: the connectors leave the running object table before the
    // ProgID is removed and the receiver goes.
    std::optional<ServiceReceiver> receiver;
    std::optional<ConnectorProgId> progId;
    std::optional<RunningConnector> connector;
    std::optional<RunningConnector> fixedConnector;
    if (options.contains(L"--service")) receiver.emplace();
    if (options.contains(L"--connector")) {
        progId.emplace();
        connector.emplace(ConnectorProgId::kClass, L"connector", Status(options[L"--connector"]));
    }
    if (options.contains(L"--fixed-connector")) {
        fixedConnector.emplace(deployment::kHostConnectorClass, L"fixed connector",
                               Status(options[L"--fixed-connector"]));
    }
    // Printed once the chosen roads are open, so whoever waits for this line can send at once.
    Print(L"The host is ready.");
    PumpMessagesUntil(quit.Get());
}

}  // namespace
}  // namespace vantrel::host

int wmain(int argc, wchar_t** argv) try {
    if (argc == 2 && argv[1] == std::wstring_view(L"--quit")) return vantrel::host::AskHostsToQuit() ? 0 : 1;
    com::ThrowIfFailed(CoInitialize(nullptr));
    vantrel::host::Run(vantrel::host::Parse({argv + 1, argv + argc}));
    // Run has released its COM objects by the time it returns, as they must be gone before the
    // apartment is closed.
    CoUninitialize();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
