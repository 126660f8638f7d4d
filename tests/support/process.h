// Other programs, started by a test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "com/handle.h"

namespace vantrel::test {

// A running program whose output is collected. It ends with this object, or with the test's process.
class Process {
public:
    // A program that the build made is found by its bare name, as are those of Windows.
    explicit Process(const std::vector<std::wstring>& command);
    ~Process() { Kill(); }

    DWORD Id() const noexcept { return GetProcessId(process_.Get()); }
    bool HasEnded() const noexcept;

    // All that it has printed so far, with "\n" as the line end.
    const std::string& Output();

    // These two dispatch messages while they wait, so that the program can call objects of this thread.
    [[nodiscard]] bool WaitForOutput(std::string_view text);
    DWORD WaitForExitCode();

    void Kill() noexcept;

private:
    com::Handle job_;
    com::Handle process_;
    com::Handle pipe_;
    std::string output_;
};

// Runs a script with cscript and returns what it printed. As cscript exits with 0 even after an error, a
// script ends by printing "Done."; this throws when that line is missing, and returns the output without it.
std::string RunScript(const std::wstring& path, const std::vector<std::wstring>& arguments = {});

// The same for VBScript given as text; the closing line is added.
std::string RunVbScript(std::string_view source, const std::vector<std::wstring>& arguments = {});

}  // namespace vantrel::test
