// A test process that stops moving ends as failed within the watchdog's time limit, wherever it stands, and
// says where; one that crashes or runs away with the memory says so at once.

#include <list>

#include "com/text.h"
#include "support/assertions.h"
#include "support/process.h"

namespace vantrel::test {
namespace {

struct Stop {
    const wchar_t* test;  // of stopping_tests
    const char* report;
};

TEST(Watchdog, EndsAProcessThatStopsAndSaysWhere) {
    const Stop stops[] = {
        {L"AfterItsCases", "Hang in the checks after the cases\n"},
        {L"InADestructor", "Hang in the end of Stopping.InADestructor\n"},
        {L"AtTheEndOfTheProcess", "Hang in the end of the process\n"},
        {L"WithAFault", "Fault in case 1\n"},
        {L"WithARunawayAllocation", "Runaway allocation in case 1\n"},
    };
    // All at once, as each hang takes the whole time limit.
    std::list<Process> processes;
    for (const Stop& stop : stops)
        processes.emplace_back(std::vector<std::wstring>{
            L"stopping_tests", L"--gtest_filter=Stopping." + std::wstring(stop.test)});

    auto process = processes.begin();
    for (const Stop& stop : stops) {
        SCOPED_TRACE(com::ToNarrow(stop.test));
        DWORD code = 0;
        EXPECT_NO_THROW(code = process->WaitForExitCode());
        EXPECT_EQ(code, 1u);
        EXPECT_THAT(process->Output(), testing::HasSubstr(stop.report));
        ++process;
    }
}

}  // namespace
}  // namespace vantrel::test
