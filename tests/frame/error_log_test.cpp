/*
 * Logs errors with and without a file name and compares the log's bytes with the expected records,
 * then checks that logging creates no folder. LogError hands back the HRESULT it was given, so a
 * caller can log and return in one statement.
 */
#include "frame/error_log.h"

#include <filesystem>

#include "com/text.h"
#include "support/assertions.h"
#include "support/error_log_reader.h"
#include "support/files.h"

namespace vantrel::test {
namespace {

TEST(ErrorLog, AppendsExactRecordsAndReturnsTheResult) {
    const ErrorLogReader log;
    const ScratchFolder folder;
    const std::wstring present = folder.Write(L"present.uld", "");

    EXPECT_HR(LogError(nullptr, E_FAIL, "CULDView::LoadFile"), E_FAIL);
    // Success codes are logged too.
    EXPECT_HR(LogError(present.c_str(), S_FALSE, "A"), S_FALSE);
    // The file does not exist, which adds the note, and the ü is written as the single byte FC.
    EXPECT_HR(LogError(L"C:\\grün.uld", E_OUTOFMEMORY, "B"), E_OUTOFMEMORY);

    const std::string rule = "\r\n\r\n" + std::string(80, '-') + "\r\n";
    EXPECT_EQ(
        log.Text(),
        rule + "CULDView::LoadFile failed with HRESULT 0x80004005\r\n" +                                 //
            rule + "A failed with HRESULT 0x00000001\r\nFilename: " + com::ToNarrow(present) + "\r\n" +  //
            rule +
            "B failed with HRESULT 0x8007000E\r\nFilename: C:\\gr\xFCn.uld   (File does not exist)\r\n");
    EXPECT_TRUE(GetErrorLogPath().ends_with(LR"(\Documents\Orrelo\Orrelo PlugIn Error Information.txt)"));
}

TEST(ErrorLog, DoesNotMakeItsFolder) {
    std::filesystem::remove_all(HostDocumentsFolder());
    EXPECT_HR(LogError(nullptr, E_ABORT, "A"), E_ABORT);
    EXPECT_FALSE(std::filesystem::exists(HostDocumentsFolder()));
}

}  // namespace
}  // namespace vantrel::test
