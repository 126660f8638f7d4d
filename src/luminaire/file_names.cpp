#include "luminaire/file_names.h"

#include <windows.h>

#include <shlwapi.h>

namespace vantrel {

std::wstring CleanFileName(std::wstring_view name) {
    constexpr std::wstring_view kForbidden = LR"(?:"/\<>*|)";
    std::wstring cleaned(name);
    std::erase_if(cleaned, [&](wchar_t character) { return kForbidden.find(character) != kForbidden.npos; });
    return cleaned;
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
    std::wstring path(folder);
    if (!path.ends_with(L'\\')) path += L'\\';
    return path.append(name);
}

std::wstring CombinePath(const std::wstring& folder, const std::wstring& name) {
    wchar_t path[MAX_PATH];
    const bool fits = folder.size() + 1 + name.size() < MAX_PATH;
    if (folder.empty()) return name;
    if (fits && PathCombineW(path, folder.c_str(), name.c_str())) return path;
    return PathIsRelativeW(name.c_str()) ? JoinPath(folder, name) : name;
}

std::wstring DefaultPhotometryFolder(std::wstring_view databasePath) {
    const size_t folderLength = databasePath.find_last_of(L"\\/:") + 1;  // 0 for a bare name
    return std::wstring(databasePath.substr(0, folderLength)) + L"LVK";
}

}  // namespace vantrel
