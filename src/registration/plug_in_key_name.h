// The names of the plug-ins' keys under HKEY_CLASSES_ROOT.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace vantrel {

inline constexpr std::wstring_view kLuminairePlugInPrefix = L"Orrelo20.PlugIn:";
inline constexpr std::wstring_view kLampPlugInPrefix = L"Orrelo.LampPlugIn:";

// The prefix and the name, or the name alone when it begins with the prefix. A name with a backslash would
// reach into other keys: E_INVALIDARG.
HRESULT MakePlugInKeyName(std::wstring_view prefix, std::wstring_view manufacturer, std::wstring& keyName);

}  // namespace vantrel
