#pragma once

#include <string>
#include <string_view>

namespace Tessfeld::Communication {

// Where the communication service listens.
inline constexpr wchar_t kServerPipeName[] = L"Tessfeld/Communication/Server";

// A new name for a communicator's own pipe.
std::wstring MakeClientPipeName();

std::wstring MakePipePath(std::wstring_view pipeName);

// Whether the path of this name stays among the pipes. Names come from peers, and ".." leads to any file.
bool IsSafePipeName(std::wstring_view pipeName) noexcept;

}  // namespace Tessfeld::Communication
