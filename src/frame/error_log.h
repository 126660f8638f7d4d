// The plug-in error log: a text file in the user's documents that tells support which load failed, and how.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vantrel {

// Appends a record and returns `result`, so that a failure can be logged and returned in one line. `fileName`
// may be null. When the log's folder does not exist, nothing is written.
HRESULT LogError(const wchar_t* fileName, HRESULT result, std::string_view context) noexcept;

std::wstring GetErrorLogPath();

// The folder "Orrelo" in the user's documents, asked for once; empty when there is no documents folder.
const std::wstring& HostDocumentsFolder();

}  // namespace vantrel
