// Files for tests: where the project's own lie, and a folder to make others in.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::test {

// The full Windows path of a file of the checkout, such as L"examples/catalogue_tour.vbs".
std::wstring SourcePath(std::wstring_view relative);

// The full path of a binary that the build made, such as L"KVXVantrel.dll".
std::wstring BinaryPath(std::wstring_view name);

// The bytes as they are. Writing makes the missing folders.
std::string ReadWholeFile(const std::wstring& path);
void WriteWholeFile(const std::wstring& path, std::string_view bytes);

// A new, empty folder, which is deleted with all that it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::wstring& Path() const noexcept { return path_; }
    std::wstring operator/(std::wstring_view name) const { return (path_ + L'\\').append(name); }

    // Writes a file into the folder and returns its path.
    std::wstring Write(std::wstring_view name, std::string_view bytes) const;

private:
    std::wstring path_;
};

}  // namespace vantrel::test
