// Calling other people's objects through IDispatch. Arguments are given in the order of the method's
// parameters, and stay the caller's. A name that the object does not know gives the failure of the look-up.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "com/variant.h"

namespace com {

using Arguments = std::initializer_list<VARIANT>;

HRESULT CallMethod(IDispatch* object, DISPID id, Arguments arguments = {},
                   VARIANT* result = nullptr) noexcept;
HRESULT CallMethod(IDispatch* object, const wchar_t* name, Arguments arguments = {},
                   VARIANT* result = nullptr) noexcept;

HRESULT GetProperty(IDispatch* object, DISPID id, Variant& value) noexcept;
HRESULT GetProperty(IDispatch* object, const wchar_t* name, Variant& value) noexcept;

HRESULT PutProperty(IDispatch* object, DISPID id, const VARIANT& value) noexcept;
HRESULT PutProperty(IDispatch* object, const wchar_t* name, const VARIANT& value) noexcept;

HRESULT FindDispatchId(IDispatch* object, const wchar_t* name, DISPID& id) noexcept;

}  // namespace com
