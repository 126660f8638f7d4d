#pragma once

#include <atomic>
#include <string_view>

#include "com/ptr.h"
#include "com/result.h"
#include "standins/ado/probe.h"

namespace ado_standin {

// Marks an object as the stand-in's own, so that it may be cast to its class.
struct IOwn : IUnknown {};

}  // namespace ado_standin

__CRT_UUID_DECL(ado_standin::IOwn, 0x6C1F0B53, 0x8D37, 0x4A9E, 0xB4, 0x61, 0x2E, 0x95, 0xC7, 0x0A, 0xD3, 0x18)

namespace ado_standin {

inline std::atomic<Observer*> currentObserver;

// Goes round every member of ADO that the stand-in has: the observer is asked first, and no exception gets
// out.
template <class Body>
HRESULT Call(std::wstring_view member, std::wstring_view subject, Body&& body) noexcept {
    if (Observer* const observer = currentObserver) RETURN_IF_FAILED(observer->OnCall(member, subject));
    return com::Guard(body);
}

template <class Body>
HRESULT Call(std::wstring_view member, Body&& body) noexcept {
    return Call(member, {}, body);
}

// The stand-in's own object behind an interface pointer, or null if it is another's.
template <class T>
ComPtr<T> Own(IUnknown* object) noexcept {
    return dynamic_cast<T*>(com::TryAs<IOwn>(object).Get());
}

}  // namespace ado_standin
