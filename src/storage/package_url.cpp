#include "storage/package_url.h"

#include <algorithm>

namespace vantrel {

std::wstring MakePackageUrl(std::wstring_view prefix, std::wstring packagePath, std::wstring streamPath) {
    std::wstring url = L"orrelo://";
    if (!prefix.empty()) url.append(prefix).append(L"@");
    ToForwardSlashes(packagePath);
    EnsureDriveColon(packagePath);
    return url + JoinPackagePath(std::move(packagePath), std::move(streamPath));
}

std::wstring JoinPackagePath(std::wstring packagePath, std::wstring streamPath) {
    ToForwardSlashes(streamPath);
    return std::move(packagePath) + L"!/" + streamPath;
}

void EnsureDriveColon(std::wstring& path) {
    if (!path.empty() && path[1] != L':') path.insert(1, 1, L':');
}

void ToForwardSlashes(std::wstring& path) noexcept {
    std::ranges::replace(path, L'\\', L'/');
}

}  // namespace vantrel
