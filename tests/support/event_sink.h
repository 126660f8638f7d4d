#pragma once

#include <windows.h>

#include <ocidl.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "com/object.h"
#include "support/objects.h"

namespace vantrel::test {

// Listens to the events of a dispinterface, and writes each down as "dispid" or "dispid(argument)".
template <class Events>
class EventSink final : public com::Object<EventSink<Events>, com::Implements<Events, IDispatch>> {
public:
    template <class T>
    static ComPtr<EventSink> ConnectTo(const ComPtr<T>& source) {
        auto sink = com::Make<EventSink>();
        sink->cookie_ = Get(PointOf(source), &IConnectionPoint::Advise, sink->Identity());
        return sink;
    }

    template <class T>
    HRESULT DisconnectFrom(const ComPtr<T>& source) {
        return PointOf(source)->Unadvise(cookie_);
    }

    // The events since the last call.
    std::vector<std::string> Take() { return std::exchange(events_, {}); }

    // Runs inside each event.
    std::function<void(DISPID)> onEvent;

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        if (arguments->cArgs == 0) {
            events_.push_back(std::to_string(id));
        } else {
            const VARIANT& argument = arguments->rgvarg[0];
            events_.push_back(
                fmt::format("{}({})", id, argument.vt == VT_I4 ? std::to_string(argument.lVal) : "?"));
        }
        if (onEvent) onEvent(id);
        return S_OK;
    }

private:
    template <class T>
    static ComPtr<IConnectionPoint> PointOf(const ComPtr<T>& source) {
        return Get(As<IConnectionPointContainer>(source), &IConnectionPointContainer::FindConnectionPoint,
                   __uuidof(Events));
    }

    std::vector<std::string> events_;
    DWORD cookie_ = 0;
};

}  // namespace vantrel::test
