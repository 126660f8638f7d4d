// ActiveX controls in a plain Win32 window, through the AtlAxWin of the system's atl.dll. Every failure
// throws com::Error.
#pragma once

#include <windows.h>

#include <functional>

#include "com/ptr.h"
#include "com/result.h"

namespace browser {

// Shows the control in a new child window, whose end closes it.
HWND Host(IUnknown* control, HWND parent, const RECT& area);

// Has `handler` called at one of the control's events, for as long as the control lives.
void Listen(IUnknown* control, REFIID events, DISPID event, std::function<void()> handler);

template <class Interface>
ComPtr<Interface> NewControl(REFCLSID classId) {
    ComPtr<Interface> control;
    com::ThrowIfFailed(com::CreateInstance(classId, control));
    return control;
}

}  // namespace browser
