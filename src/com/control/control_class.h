// What all controls of one class have in common.
#pragma once

#include <windows.h>

#include <span>

namespace com {

// A property that is saved and loaded through the control's IDispatch.
struct PersistedProperty {
    const wchar_t* name;  // in a property bag
    DISPID id;
};

inline constexpr DWORD kVisibleControl = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE |
                                         OLEMISC_INSIDEOUT | OLEMISC_CANTLINKINSIDE |
                                         OLEMISC_RECOMPOSEONRESIZE;

inline constexpr DWORD kChildWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

struct ControlClass {
    const CLSID& id;
    // The dispinterface of its events, if it has any.
    const IID* events = nullptr;
    // In the order in which they follow the extent. The stock ones among them decide the property pages.
    std::span<const PersistedProperty> properties = {};
    DWORD miscStatus = kVisibleControl;
    DWORD windowStyle = kChildWindowStyle;
    // Whether it takes a window even from a container that would let it do without.
    bool windowedOnly = false;
};

}  // namespace com
