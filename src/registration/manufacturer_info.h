// What "ManufInfos.opk" tells about one manufacturer: settings, logo and start page. Each is looked for in
// the storage of a language first, and then in "Default".
#pragma once

#include <windows.h>

#include <ocidl.h>

#include <string>

#include "com/ptr.h"
#include "registration/settings_map.h"

namespace vantrel {

inline constexpr int kLogoSize = 16;  // in pixels, each way

// The settings of one "Config.txt", up to its first line that is none. Empty when there is no such stream.
SettingsMap GetManufacturerConfig(IStorage* manufacturer, LANGID language);

// The name may be in any spelling.
SettingsMap GetManufacturerConfigByName(const std::wstring& name, LANGID language);

// The name itself when there is no such setting.
std::wstring GetManufacturerDisplayName(const std::wstring& name, LANGID language);

// For the UI language.
HRESULT LoadManufacturerLogo(IStorage* manufacturer, ComPtr<IPicture>& logo);

// The same, but E_FAIL unless it has 16 by 16 pixels.
HRESULT LoadManufacturerLogoBitmap(IStorage* manufacturer, ComPtr<IPicture>& logo);

// The page that is shown while the plug-in is not installed, for the UI language. It need not exist.
std::wstring GetManufacturerInfoPageURL(const std::wstring& name);

}  // namespace vantrel
