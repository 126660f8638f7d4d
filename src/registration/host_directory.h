// The folders that the host application records in its settings.
#pragma once

#include <string>

namespace vantrel {

// Empty when absent.
std::wstring ReadDefaultUserHostDirectory(const wchar_t* name);

// The current user's value, even an empty one; else the default user's unless that is empty; else `fallback`.
std::wstring GetHostDirectory(const wchar_t* name, std::wstring fallback);

}  // namespace vantrel
