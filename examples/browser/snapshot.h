#pragma once

#include <windows.h>

namespace browser {

// Saves what the window's client area shows as a PNG file. Throws com::Error.
void SaveSnapshot(HWND window, const wchar_t* path);

}  // namespace browser
