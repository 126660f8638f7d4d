#include "support/error_log_reader.h"

#include "frame/error_log.h"
#include "support/files.h"

namespace vantrel::test {

ErrorLogReader::ErrorLogReader() {
    WriteWholeFile(GetErrorLogPath(), "");
}

ErrorLogReader::~ErrorLogReader() {
    DeleteFileW(GetErrorLogPath().c_str());
    RemoveDirectoryW(HostDocumentsFolder().c_str());
}

std::string ErrorLogReader::Text() const {
    return ReadWholeFile(GetErrorLogPath());
}

}  // namespace vantrel::test
