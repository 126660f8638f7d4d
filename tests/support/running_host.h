#pragma once

#include "support/com_service_control.h"
#include "support/process.h"

namespace vantrel::test {

// The host stand-in, ready for luminaires. Only one runs at a time.
//
//     RunningHost host({L"--service", L"--connector=2", L"--fixed-connector=fail"});
//     ...hand a product over...
//     EXPECT_THAT(host.Received(), ElementsAre(StartsWith("Project by service: Brellmark, article 4711")));
//
// A connector answers 1 unless it is given a status. The roads are printed as "service", "connector" and
// "fixed connector", the targets as "Project" and "UserDatabase".
class RunningHost {
public:
    explicit RunningHost(const std::vector<std::wstring>& options);

    // The host leaves the service and the running object table before this returns.
    ~RunningHost();

    DWORD ProcessId() const noexcept { return process_.Id(); }

    // A line for each luminaire so far. The host prints it before it answers, so there is nothing to wait
    // for.
    std::vector<std::string> Received();

private:
    PatientCommunication settings_;
    Process process_;
};

}  // namespace vantrel::test
