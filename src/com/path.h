#pragma once

#include <string>

namespace com {

// The name below the folder, as PathCombineW gives it: with "." and ".." resolved. A path that is too long
// for that function is joined as it stands. Without a folder, or as a full path, the name stands alone.
std::wstring CombinePath(const std::wstring& folder, const std::wstring& name);

}  // namespace com
