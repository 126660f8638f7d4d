#include "registration/ini_path.h"

#include <windows.h>

#include <shlwapi.h>

#include "com/path.h"

namespace vantrel {
namespace {

struct PathAndArguments {
    std::wstring path;
    std::wstring arguments;
};

std::wstring TrimBlanks(std::wstring_view text) {
    const size_t first = text.find_first_not_of(L' ');
    if (first == text.npos) return {};
    return std::wstring(text.substr(first, text.find_last_not_of(L' ') + 1 - first));
}

PathAndArguments Split(std::wstring_view text, IniPathKind kind) {
    size_t end = text.npos;
    if (text.starts_with(L'"')) {
        text.remove_prefix(1);
        end = text.find(L'"');
    } else if (kind != IniPathKind::kPlain) {
        end = text.find(L' ');
    }
    return {std::wstring(text.substr(0, end)), end == text.npos ? L"" : TrimBlanks(text.substr(end + 1))};
}

}  // namespace

std::wstring ResolveIniPath(const std::wstring& text, const std::wstring& folder, std::wstring_view protocol,
                            IniPathKind kind) {
    if (text.empty() || PathIsURLW(text.c_str())) return text;

    auto [path, arguments] = Split(text, kind);
    if (PathIsRelativeW(path.c_str())) path = com::CombinePath(folder, path);
    if ((!arguments.empty() || kind == IniPathKind::kCommand) && path.find(L' ') != path.npos)
        path = L'"' + path + L'"';
    if (!arguments.empty()) path += L' ' + arguments;

    if (protocol.empty()) return path;
    return std::wstring(protocol.substr(0, protocol.find(L"://", 1))) + L"://" + path;
}

}  // namespace vantrel
