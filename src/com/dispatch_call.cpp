#include "com/dispatch_call.h"

#include <iterator>
#include <vector>

namespace com {
namespace {

HRESULT Invoke(IDispatch* object, DISPID id, WORD kind, Arguments arguments, VARIANT* result) noexcept {
    return Guard([&] {
        std::vector<VARIANT> lastFirst(std::rbegin(arguments), std::rend(arguments));
        DISPID newValue = DISPID_PROPERTYPUT;
        const bool put = kind == DISPATCH_PROPERTYPUT;
        DISPPARAMS parameters{lastFirst.data(), put ? &newValue : nullptr, lastFirst.size(), put ? 1u : 0u};
        return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result, nullptr, nullptr);
    });
}

HRESULT Invoke(IDispatch* object, const wchar_t* name, WORD kind, Arguments arguments,
               VARIANT* result) noexcept {
    DISPID id = DISPID_UNKNOWN;
    RETURN_IF_FAILED(FindDispatchId(object, name, id));
    return Invoke(object, id, kind, arguments, result);
}

}  // namespace

HRESULT CallMethod(IDispatch* object, DISPID id, Arguments arguments, VARIANT* result) noexcept {
    return Invoke(object, id, DISPATCH_METHOD, arguments, result);
}

HRESULT CallMethod(IDispatch* object, const wchar_t* name, Arguments arguments, VARIANT* result) noexcept {
    return Invoke(object, name, DISPATCH_METHOD, arguments, result);
}

HRESULT GetProperty(IDispatch* object, DISPID id, Variant& value) noexcept {
    return Invoke(object, id, DISPATCH_PROPERTYGET, {}, value.Put());
}

HRESULT GetProperty(IDispatch* object, const wchar_t* name, Variant& value) noexcept {
    return Invoke(object, name, DISPATCH_PROPERTYGET, {}, value.Put());
}

HRESULT PutProperty(IDispatch* object, DISPID id, const VARIANT& value) noexcept {
    return Invoke(object, id, DISPATCH_PROPERTYPUT, {value}, nullptr);
}

HRESULT PutProperty(IDispatch* object, const wchar_t* name, const VARIANT& value) noexcept {
    return Invoke(object, name, DISPATCH_PROPERTYPUT, {value}, nullptr);
}

HRESULT FindDispatchId(IDispatch* object, const wchar_t* name, DISPID& id) noexcept {
    auto* names = const_cast<wchar_t*>(name);
    return object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
}

}  // namespace com
