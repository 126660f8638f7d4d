#pragma once

#include <windows.h>

#include <array>
#include <string>

namespace vantrel {

// The fixed part of a file's version resource.
class CFileVersionInfo {
public:
    CFileVersionInfo() = default;
    explicit CFileVersionInfo(HMODULE module) { CreateFromModule(module); }

    // False when the file cannot be read or has no version resource; the version is then 0.0.0.0.
    bool Create(const std::wstring& path);
    bool CreateFromModule(HMODULE module);

    // Most significant number first.
    std::array<WORD, 4> FileVersion() const noexcept;

private:
    VS_FIXEDFILEINFO fixed_{};
};

}  // namespace vantrel
