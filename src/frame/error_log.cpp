#include "frame/error_log.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <fmt/format.h>

#include "com/handle.h"
#include "com/path.h"
#include "com/result.h"
#include "com/text.h"

namespace vantrel {
namespace {

std::string FormatRecord(const wchar_t* fileName, HRESULT result, std::string_view context) {
    std::string record = fmt::format("\r\n\r\n{:-<80}\r\n{} failed with HRESULT 0x{:08X}", "", context,
                                     static_cast<ULONG>(result));
    if (fileName) {
        record += "\r\nFilename: " + com::ToNarrow(fileName);
        if (!PathFileExistsW(fileName)) record += "   (File does not exist)";
    }
    return record + "\r\n";
}

}  // namespace

HRESULT LogError(const wchar_t* fileName, HRESULT result, std::string_view context) noexcept {
    // A log that cannot be written must not hide the failure that was to be logged.
    com::Guard([&] {
        const std::string record = FormatRecord(fileName, result, context);
        const com::Handle log(CreateFileW(GetErrorLogPath().c_str(), FILE_APPEND_DATA,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
        DWORD written = 0;
        if (log) WriteFile(log.Get(), record.data(), record.size(), &written, nullptr);
        return S_OK;
    });
    return result;
}

std::wstring GetErrorLogPath() {
    return com::CombinePath(HostDocumentsFolder(), L"Orrelo PlugIn Error Information.txt");
}

const std::wstring& HostDocumentsFolder() {
    // On first use rather than at load: the shell must not be called under the loader lock.
    static const std::wstring folder = []() -> std::wstring {
        wchar_t documents[MAX_PATH];
        if (!SHGetSpecialFolderPathW(nullptr, documents, CSIDL_PERSONAL, FALSE)) return {};
        return com::CombinePath(documents, L"Orrelo");
    }();
    return folder;
}

}  // namespace vantrel
