#include "support/running_host.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "standins/host/quit_event.h"
#include "support/waiting.h"

namespace vantrel::test {
namespace {

constexpr std::string_view kReady = "The host is ready.\n";

std::vector<std::wstring> Prepare(std::vector<std::wstring> options) {
    if (std::ranges::count(options, L"--service")) StartComService();
    options.insert(options.begin(), L"host_standin");
    return options;
}

}  // namespace

RunningHost::RunningHost(const std::vector<std::wstring>& options) : process_(Prepare(options)) {
    if (!process_.WaitForOutput(kReady))
        throw std::runtime_error("The host did not start: " + process_.Output());
}

RunningHost::~RunningHost() {
    // One that does not go is killed.
    if (host::AskHostsToQuit()) std::ignore = WaitUntil([&] { return process_.HasEnded(); });
}

std::vector<std::string> RunningHost::Received() {
    const std::string& output = process_.Output();
    std::istringstream rest(output.substr(output.find(kReady) + kReady.size()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(rest, line);) lines.push_back(line);
    return lines;
}

}  // namespace vantrel::test
