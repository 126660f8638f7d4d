#include "luminaire/file_names.h"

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

std::wstring DefaultPhotometryFolder(std::wstring_view databasePath) {
    const size_t folderLength = databasePath.find_last_of(L"\\/:") + 1;  // 0 for a bare name
    return std::wstring(databasePath.substr(0, folderLength)) + L"LVK";
}

}  // namespace vantrel
