#include "com/path.h"

#include <windows.h>

#include <shlwapi.h>

namespace com {

std::wstring CombinePath(const std::wstring& folder, const std::wstring& name) {
    const std::wstring joined = folder + (folder.ends_with(L'\\') ? L"" : L"\\") + name;
    wchar_t combined[MAX_PATH];
    if (joined.size() < MAX_PATH && PathCombineW(combined, folder.c_str(), name.c_str())) return combined;
    return folder.empty() || !PathIsRelativeW(name.c_str()) ? name : joined;
}

}  // namespace com
