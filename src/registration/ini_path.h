// The paths in a plug-in's INI file, which may be relative to that file.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

enum class IniPathKind {
    kPlain,    // a file or folder: blanks are part of its name
    kPage,     // the first blank outside quotes starts the arguments
    kCommand,  // as a page, and put in quotes for its blanks even without arguments
};

// Makes the path in `text` absolute and puts the protocol, if any, before it. Empty texts and URLs stay as
// they are.
std::wstring ResolveIniPath(const std::wstring& text, const std::wstring& folder, std::wstring_view protocol,
                            IniPathKind kind);

}  // namespace vantrel
