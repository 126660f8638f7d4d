// Starting a manufacturer's lamp plug-in, whatever its kind.
#pragma once

#include <windows.h>

#include <ocidl.h>

#include <string>

#include "com/ptr.h"
#include "plugins/lamp_plug_in_list.h"

namespace vantrel {

// Makes the plug-in's property page, or starts its program and gives no page. A plug-in that is not installed
// has the manufacturer's start page, even without a registration if it is `listed`. `language` chooses among
// the pages of an HTML plug-in.
HRESULT StartLampPlugIn(const std::wstring& manufacturer, const LampPlugInList& listed, long language,
                        ComPtr<IPropertyPage>& page);

}  // namespace vantrel
