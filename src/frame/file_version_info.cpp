#include "frame/file_version_info.h"

#include <vector>

#include "com/module.h"

namespace vantrel {

bool CFileVersionInfo::Create(const std::wstring& path) {
    fixed_ = {};
    std::vector<BYTE> block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    if (block.empty() || !GetFileVersionInfoW(path.c_str(), 0, block.size(), block.data())) return false;

    void* fixed = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(block.data(), L"\\", &fixed, &size) || size < sizeof fixed_) return false;
    fixed_ = *static_cast<const VS_FIXEDFILEINFO*>(fixed);
    return true;
}

bool CFileVersionInfo::CreateFromModule(HMODULE module) {
    return Create(com::ModulePath(module));
}

std::array<WORD, 4> CFileVersionInfo::FileVersion() const noexcept {
    return {HIWORD(fixed_.dwFileVersionMS), LOWORD(fixed_.dwFileVersionMS), HIWORD(fixed_.dwFileVersionLS),
            LOWORD(fixed_.dwFileVersionLS)};
}

}  // namespace vantrel
