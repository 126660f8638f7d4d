#include "com/connection_point.h"

#include <algorithm>

namespace com {

HRESULT ConnectionPoint::Fire(DISPID event, Arguments arguments) noexcept {
    HRESULT result = S_OK;
    ForEachSink<IDispatch>([&](IDispatch& sink) {
        result = CallMethod(&sink, event, arguments);
        return true;
    });
    return result;
}

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = iid == IID_IUnknown || iid == IID_IConnectionPoint ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP ConnectionPoint::GetConnectionInterface(IID* iid) {
    return Return(iid_, iid);
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
    return Return(ComPtr<IConnectionPointContainer>(&container_), container);
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!cookie) return E_POINTER;
    *cookie = 0;
    if (!sink) return E_POINTER;

    ComPtr<IUnknown> outgoing;
    if (FAILED(sink->QueryInterface(iid_, &outgoing))) return CONNECT_E_CANNOTCONNECT;
    return Guard([&] {
        connections_.push_back({++lastCookie_, outgoing});
        return Return(lastCookie_, cookie);
    });
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie) {
    const auto connection = std::ranges::find(connections_, cookie, &Connection::cookie);
    if (connection == connections_.end()) return CONNECT_E_NOCONNECTION;

    // Released once the list is in order again: the sink's destructor may call back.
    const ComPtr<IUnknown> sink = connection->sink;
    connections_.erase(connection);
    return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections) {
    return Guard([&] {
        return ReturnEnumerator<CONNECTDATA>(connections_, connections, [](Connection connection) {
            return CONNECTDATA{connection.sink.Detach(), connection.cookie};
        });
    });
}

ConnectionPoint::Connection ConnectionPoint::After(DWORD cookie) const noexcept {
    const auto next = std::ranges::upper_bound(connections_, cookie, {}, &Connection::cookie);
    return next == connections_.end() ? Connection{} : *next;
}

}  // namespace com
