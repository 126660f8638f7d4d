#include "support/process.h"

#include <stdexcept>

#include "com/result.h"
#include "support/files.h"
#include "support/objects.h"
#include "support/waiting.h"

namespace vantrel::test {
namespace {

std::wstring CommandLine(const std::vector<std::wstring>& command) {
    std::wstring line;
    for (const std::wstring& word : command) {
        const bool plain = !word.empty() && word.find(L' ') == word.npos;
        line += plain ? word + L' ' : L'"' + word + L"\" ";
    }
    return line;
}

com::Handle JobThatEndsWithItsHandle() {
    com::Handle job(CreateJobObjectW(nullptr, nullptr));
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job.Get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}

}  // namespace

Process::Process(const std::vector<std::wstring>& command) : job_(JobThatEndsWithItsHandle()) {
    constexpr DWORD kPipeSize = 1 << 20;  // the program need not wait for the test to read
    com::Handle childEnd;
    Require(CreatePipe(pipe_.Put(), childEnd.Put(), nullptr, kPipeSize) ? S_OK : com::LastError());
    SetHandleInformation(childEnd.Get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = childEnd.Get();
    PROCESS_INFORMATION started{};
    const BOOL created = CreateProcessW(nullptr, CommandLine(command).data(), nullptr, nullptr, TRUE,
                                        DETACHED_PROCESS, nullptr, nullptr, &startup, &started);
    Require(created ? S_OK : com::LastError());
    const com::Handle thread(started.hThread);
    process_.Reset(started.hProcess);
    AssignProcessToJobObject(job_.Get(), process_.Get());
}

bool Process::HasEnded() const noexcept {
    return WaitForSingleObject(process_.Get(), 0) == WAIT_OBJECT_0;
}

const std::string& Process::Output() {
    DWORD size = 0;
    while (PeekNamedPipe(pipe_.Get(), nullptr, 0, nullptr, &size, nullptr) && size > 0) {
        std::string more(size, '\0');
        if (!ReadFile(pipe_.Get(), more.data(), size, &size, nullptr)) break;
        more.resize(size);
        std::erase(more, '\r');
        output_ += more;
    }
    return output_;
}

bool Process::WaitForOutput(std::string_view text) {
    const auto printed = [&] { return Output().find(text) != std::string::npos; };
    return WaitUntil([&] { return printed() || HasEnded(); }) && printed();
}

DWORD Process::WaitForExitCode() {
    const auto ended = [&] {
        Output();
        return HasEnded();
    };
    if (!WaitUntil(ended, std::chrono::seconds(100))) {
        throw std::runtime_error("The program does not end. It printed:\n" + Output());
    }
    DWORD code = 0;
    GetExitCodeProcess(process_.Get(), &code);
    return code;
}

void Process::Kill() noexcept {
    TerminateProcess(process_.Get(), 1);
    WaitForSingleObject(process_.Get(), INFINITE);
}

std::string RunScript(const std::wstring& path, const std::vector<std::wstring>& arguments) {
    std::vector<std::wstring> command{L"cscript", L"//nologo", path};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Process script(command);
    script.WaitForExitCode();

    constexpr std::string_view kClosingLine = "Done.\n";
    const std::string& output = script.Output();
    if (!output.ends_with(kClosingLine))
        throw std::runtime_error("The script broke off. It printed:\n" + output);
    return output.substr(0, output.size() - kClosingLine.size());
}

std::string RunVbScript(std::string_view source, const std::vector<std::wstring>& arguments) {
    const ScratchFolder folder;
    return RunScript(folder.Write(L"script.vbs", std::string(source) + "\nWScript.Echo \"Done.\"\n"),
                     arguments);
}

}  // namespace vantrel::test
