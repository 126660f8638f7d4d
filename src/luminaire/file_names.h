// The names and paths of the files that lie beside a catalogue. None of these functions limits their length.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The name without the characters ? : " / \ < > * | that no file name may hold.
std::wstring CleanFileName(std::wstring_view name);

// The folder, a backslash unless it ends with one, and the name.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

// Where a catalogue's photometry files lie when its registration names no folder: in "LVK" beside it.
std::wstring DefaultPhotometryFolder(std::wstring_view databasePath);

}  // namespace vantrel
