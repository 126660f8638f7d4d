#include <windows.h>

#include <psapi.h>

#include <filesystem>
#include <thread>

#include "com/scope_exit.h"
#include "com/text.h"
#include "idl/vantrel.h"
#include "storage/checksums.h"
#include "support/assertions.h"
#include "support/files.h"
#include "support/objects.h"
#include "support/running_host.h"
#include "support/scoped_registry.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

SIZE_T PeakWorkingSet() {
    PROCESS_MEMORY_COUNTERS memory{};
    EXPECT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory));
    return memory.PeakWorkingSetSize;
}

long ChecksumOf(const std::wstring& path) {
    const std::string narrow = com::ToNarrow(path);
    return CalcCrc32(narrow.data(), narrow.size());
}

// The thread speaks Japanese, whose ANSI code page has characters of two bytes.
class JapaneseThread {
public:
    JapaneseThread() {
        EXPECT_TRUE(
            SetThreadLocale(MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), SORT_DEFAULT)));
    }
    ~JapaneseThread() { SetThreadLocale(before_); }

private:
    const LCID before_ = GetThreadLocale();
};

class PlugInHelper : public testing::Test {
protected:
    long Open(const std::wstring& path, bool write = false) const {
        return Get(helper_, &IPlugInHelper::OpenFile, B(path), write);
    }

    long CreateEmpty(const std::wstring& path) const {
        return Get(helper_, &IPlugInHelper::CreateFile, B(path));
    }

    std::vector<std::wstring> LinesOf(std::string_view bytes) const {
        return LinesFrom(Open(folder_.Write(L"lines.txt", bytes)));
    }

    std::vector<std::wstring> LinesFrom(long handle) const {
        std::vector<std::wstring> lines;
        com::Variant line;
        while (Get(helper_, &IPlugInHelper::ReadLine, handle, &line)) lines.emplace_back(line.bstrVal);
        EXPECT_EQ(line.vt, VT_EMPTY);
        return lines;
    }

    long IsRunning() const { return Get(helper_, &IPlugInHelper::IsOrreloRunning); }

    const ScratchFolder folder_;
    ComPtr<IPlugInHelper> helper_ = Create<IPlugInHelper>(CLSID_PlugInHelper);
};

TEST_F(PlugInHelper, AScriptKeepsItsFavouritesInFiles) {
    const std::string script = R"(
        Set helper = CreateObject("Orrelo20.PlugInHelper")
        list = WScript.Arguments(0) & "\favourites.txt"
        ini = WScript.Arguments(0) & "\plug-in.ini"
        WScript.Echo helper.FileExists(list), helper.OpenFile(list, False), helper.FileExists(WScript.Arguments(0))

        file = helper.CreateFile(list)
        helper.WriteLine file, "T26 36 W"
        helper.CloseFile file
        file = helper.OpenFile(list, True)
        helper.WriteLine file, "T16 54 W"
        file = helper.OpenFile(list, False)
        Dim line
        Do While helper.ReadLine(file, line)
            WScript.Echo "[" & line & "]"
        Loop
        helper.CloseFile file
        WScript.Echo helper.DeleteFile(list), helper.DeleteFile(list)

        helper.WriteProfileString ini, "Search", "Socket", "G13"
        WScript.Echo helper.ReadProfileString(ini, "Search", "Socket") & "/" & _
                     helper.ReadProfileString(ini, "Search", "Power") & "/")";
    EXPECT_EQ(RunVbScript(script, {folder_.Path()}), "0 0 1\n[T26 36 W]\n[T16 54 W]\n[]\n1 0\nG13//\n");
    EXPECT_THAT(ReadWholeFile(folder_ / L"plug-in.ini"), testing::HasSubstr("[Search]\r\nSocket=G13\r\n"));
}

TEST_F(PlugInHelper, WritesAnsiLinesAtOnceAndClosesWhatIsLeftOpen) {
    const std::wstring path = folder_.Write(L"лампы.txt", "old");
    const long handle = CreateEmpty(path);
    EXPECT_EQ(handle, ChecksumOf(path));
    ASSERT_OK(helper_->WriteLine(handle, B(L"Röhre\n2")));
    ASSERT_OK(helper_->WriteLine(handle, nullptr));
    EXPECT_EQ(ReadWholeFile(path), "R\xF6hre\r\n2\r\n\r\n");

    helper_.Reset();
    EXPECT_TRUE(DeleteFileW(path.c_str()));
}

TEST_F(PlugInHelper, ReadsToTheEndWhateverTheLinesAreLike) {
    EXPECT_THAT(LinesOf(""), ElementsAre(L""));
    EXPECT_THAT(LinesOf("R\xF6hre\r\n\nlast"), ElementsAre(L"Röhre", L"", L"last"));
    const std::wstring full(999, L'x');
    EXPECT_THAT(LinesOf(std::string(999, 'x') + "\r\n" + std::string(2000, 'x')),
                ElementsAre(full, full, full, L"xx"));
}

// The line is far longer than what two pieces take, and costs nothing to make: its end is unwritten.
TEST_F(PlugInHelper, ReadsALongLineOnlyAPieceAtATime) {
    constexpr LONGLONG kLineSize = 64 << 20;
    std::string start;
    for (int at = 0; at < 2 * 999; ++at) start += char('a' + at % 26);
    const std::wstring path = folder_.Write(L"long.txt", start);
    {
        const com::Handle file(
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(SetFilePointerEx(file.Get(), {.QuadPart = kLineSize}, nullptr, FILE_BEGIN) &&
                    SetEndOfFile(file.Get()));
    }
    const long handle = Open(path);
    const SIZE_T peakBefore = PeakWorkingSet();
    for (const size_t piece : {0, 1}) {
        com::Variant line;
        EXPECT_EQ(Get(helper_, &IPlugInHelper::ReadLine, handle, &line), 1);
        EXPECT_EQ(com::View(line.bstrVal), com::ToWide(start.substr(piece * 999, 999)));
    }
    EXPECT_LT(PeakWorkingSet() - peakBefore, SIZE_T(kLineSize / 16));
    ASSERT_OK(helper_->CloseFile(handle));
}

// A piece ends before the lead byte of a character that it cannot hold whole. The next piece starts with that
// character and belongs to the same line; a lead byte that ends its line or the file is a piece of its own.
TEST_F(PlugInHelper, KeepsACharacterOfTwoBytesInOnePiece) {
    const JapaneseThread japanese;
    const std::string ka = "\x83\x41";
    const std::wstring wideKa = L"\x30A2";
    const std::wstring leadAlone = com::ToWide(ka.substr(0, 1));
    const std::string bs(998, 'b');
    const std::wstring wideBs(998, L'b');
    // A long line before the character brings it to the end of what the stream takes of the file at once.
    const std::string longLine = std::string(3094, 'a') + "\r\n";
    const auto afterTheLongLine = [](std::vector<std::wstring> lines) {
        const std::wstring full(999, L'a');
        lines.insert(lines.begin(), {full, full, full, std::wstring(97, L'a')});
        return lines;
    };
    const struct {
        std::string bytes;
        std::vector<std::wstring> lines;
    } cases[] = {
        {bs + ka + "b", {wideBs, wideKa + L"b"}},
        {longLine + bs + ka + "\r\nend", afterTheLongLine({wideBs, wideKa, L"end"})},
        {longLine + bs + ka + "end", afterTheLongLine({wideBs, wideKa + L"end"})},
        {longLine + bs + ka[0], afterTheLongLine({wideBs, leadAlone})},
        {bs + ka + std::string(1000, 'c'), {wideBs, wideKa + std::wstring(997, L'c'), L"ccc"}},
        {bs + ka[0] + "\r\nA", {wideBs, leadAlone, L"A"}},
    };
    for (const auto& [bytes, lines] : cases) EXPECT_THAT(LinesOf(bytes), testing::ElementsAreArray(lines));
}

// A pipe cannot seek, and what has come through it may end inside a character.
TEST_F(PlugInHelper, ReadsOnWhenAPipeHasBroughtHalfACharacter) {
    const JapaneseThread japanese;
    const std::wstring pipeName = LR"(\\.\pipe\vantrel-line-source)";
    com::Handle pipe(CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, 0, 1, 4096, 4096, 0, nullptr));
    const long handle = Open(pipeName);
    ASSERT_NE(handle, 0);
    // Each part is read before the next is written, and closing the pipe ends the file.
    const std::jthread writer([pipe = std::move(pipe)]() mutable {
        for (const std::string& part : {std::string(998, 'b') + "\x83", std::string("\x41\r\nend")}) {
            DWORD written = 0;
            EXPECT_TRUE(WriteFile(pipe.Get(), part.data(), part.size(), &written, nullptr));
            EXPECT_TRUE(FlushFileBuffers(pipe.Get()));
        }
        pipe.Reset();
    });
    // Should the reading stop early, closing its end lets the writer go.
    const com::ScopeExit close([&] { EXPECT_OK(helper_->CloseFile(handle)); });
    EXPECT_THAT(LinesFrom(handle), ElementsAre(std::wstring(998, L'b'), L"\x30A2", L"end"));
}

TEST_F(PlugInHelper, NamesWithOneChecksumKeepTheirOwnFiles) {
    const std::wstring first = folder_ / L"лампа.txt";
    const std::wstring second = folder_ / L"свеча.txt";
    const long checksum = ChecksumOf(first);
    ASSERT_EQ(ChecksumOf(second), checksum);

    EXPECT_EQ(CreateEmpty(first), checksum);
    EXPECT_EQ(CreateEmpty(second), checksum + 1);
    ASSERT_OK(helper_->WriteLine(checksum, B(L"one")));
    ASSERT_OK(helper_->CloseFile(checksum));
    EXPECT_EQ(Open(second, true), checksum + 1);
    ASSERT_OK(helper_->WriteLine(checksum + 1, B(L"two")));
    EXPECT_EQ(ReadWholeFile(first), "one\r\n");
    EXPECT_EQ(ReadWholeFile(second), "two\r\n");
}

TEST_F(PlugInHelper, ANameWhoseChecksumIsZeroStillOpens) {
    const std::wstring name = L"defgdggedeefdegddddd.txt";
    ASSERT_EQ(ChecksumOf(name), 0);
    const auto before = std::filesystem::current_path();
    const com::ScopeExit goBack([&] { std::filesystem::current_path(before); });
    std::filesystem::current_path(folder_.Path());
    EXPECT_EQ(CreateEmpty(name), 1);
}

TEST_F(PlugInHelper, ReportsWhatWasNotWritten) {
    const std::wstring nowhere = folder_ / L"missing\\file";
    long handle = 7;
    EXPECT_HR(helper_->CreateFile(B(nowhere), &handle), E_FAIL);
    EXPECT_EQ(handle, 7);
    EXPECT_TRUE(FAILED(helper_->WriteProfileString(B(nowhere), B(L"s"), B(L"n"), B(L"v"))));

    // A pipe without a reader is a file that takes no more.
    const std::wstring pipeName = LR"(\\.\pipe\vantrel-line-file)";
    com::Handle pipe(CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_INBOUND, 0, 1, 64, 64, 0, nullptr));
    handle = Open(pipeName, true);
    ASSERT_OK(helper_->WriteLine(handle, B(L"heard")));
    pipe.Reset();
    EXPECT_TRUE(FAILED(helper_->WriteLine(handle, B(L"lost"))));
}

TEST_F(PlugInHelper, RefusesEmptyNamesAndWrongHandles) {
    const std::wstring path = folder_.Write(L"file", "text");
    const B name(path);
    long number = 0;
    com::Bstr text;
    com::Variant line(L"kept");
    for (const HRESULT result :
         {helper_->FileExists(nullptr, nullptr), helper_->DeleteFile(B(L""), &number),
          helper_->OpenFile(nullptr, 0, &number), helper_->CreateFile(nullptr, &number),
          helper_->WriteProfileString(name, B(L"s"), B(L"n"), B(L"")),
          helper_->WriteProfileString(name, B(L"s"), nullptr, B(L"v")),
          helper_->ReadProfileString(name, nullptr, B(L"n"), text.Put()), helper_->CloseFile(5),
          helper_->WriteLine(5, name), helper_->ReadLine(5, &line, &number)}) {
        EXPECT_HR(result, E_INVALIDARG);
    }
    for (const HRESULT result : {helper_->DeleteFile(name, nullptr), helper_->CreateFile(name, nullptr),
                                 helper_->ReadLine(5, nullptr, &number), helper_->IsOrreloRunning(nullptr)}) {
        EXPECT_HR(result, E_POINTER);
    }
    EXPECT_HR(helper_->WriteLine(Open(path), name), E_ACCESSDENIED);
    EXPECT_HR(helper_->ReadLine(Open(path, true), &line, &number), E_ACCESSDENIED);
    EXPECT_STREQ(line.bstrVal, L"kept");
    EXPECT_EQ(ReadWholeFile(path), "text");
}

TEST_F(PlugInHelper, TheHostIsInstalledWhenItsPathIsRegistered) {
    const auto installed = [&] { return Get(helper_, &IPlugInHelper::IsOrreloInstalled); };
    EXPECT_EQ(installed(), 0);
    const ScopedRegistryKey key(HKEY_LOCAL_MACHINE,
                                LR"(SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\Orrelo.exe)");
    EXPECT_EQ(installed(), 0);
    ASSERT_OK(key.WriteString(nullptr, LR"(C:\Orrelo\Orrelo.exe)"));
    EXPECT_EQ(installed(), 1);
}

TEST_F(PlugInHelper, AServiceThatAnswersDecidesWhetherTheHostRuns) {
    {
        const RunningHost host({L"--service"});
        EXPECT_EQ(IsRunning(), 1);
    }
    const RunningHost host({L"--connector"});
    EXPECT_EQ(IsRunning(), 0);
}

TEST_F(PlugInHelper, WithoutTheServiceEitherConnectorShowsThatTheHostRuns) {
    const UnreachableComService noService;
    EXPECT_EQ(IsRunning(), 0);
    for (const wchar_t* connector : {L"--connector", L"--fixed-connector"}) {
        const RunningHost host({connector});
        EXPECT_EQ(IsRunning(), 1) << connector;
    }
}

}  // namespace
}  // namespace vantrel::test
