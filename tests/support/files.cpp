#include "support/files.h"

#include <filesystem>
#include <fstream>

#include "com/module.h"
#include "com/text.h"
#include "support/objects.h"

namespace vantrel::test {

namespace fs = std::filesystem;

std::wstring SourcePath(std::wstring_view relative) {
    // Wine shows the machine's own files as drive Z.
    return (fs::path(L"Z:" SOURCE_FOLDER) / relative).make_preferred();
}

std::wstring BinaryPath(std::wstring_view name) {
    return fs::path(com::ModulePath()).replace_filename(name);
}

std::string ReadWholeFile(const std::wstring& path) {
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream file(fs::path(path), std::ios::binary);
    Require(file.read(bytes.data(), bytes.size()) ? S_OK : STG_E_READFAULT);
    return bytes;
}

void WriteWholeFile(const std::wstring& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream file(fs::path(path), std::ios::binary);
    Require(file.write(bytes.data(), bytes.size()).flush() ? S_OK : STG_E_WRITEFAULT);
}

ScratchFolder::ScratchFolder() {
    GUID unique;
    Require(CoCreateGuid(&unique));
    // Not in the temporary folder, so that tests can see what the library leaves there.
    path_ = L"C:\\scratch\\" + com::GuidText(unique).substr(1, 8);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code stillInUse;
    // Windows deletes no file that is read-only.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_, stillInUse)) {
        SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    fs::remove_all(path_, stillInUse);
}

std::wstring ScratchFolder::Write(std::wstring_view name, std::string_view bytes) const {
    std::wstring path = *this / name;
    WriteWholeFile(path, bytes);
    return path;
}

}  // namespace vantrel::test
