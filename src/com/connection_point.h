// Events: connection points and the part that holds them.
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <array>
#include <vector>

#include "com/dispatch_call.h"
#include "com/enumerator.h"
#include "com/object.h"
#include "com/out.h"

namespace com {

// The sinks of one outgoing interface. It is a member of its container and shares its reference count.
class ConnectionPoint final : public IConnectionPoint {
public:
    ConnectionPoint(IConnectionPointContainer& container, REFIID iid) noexcept
        : container_(container), iid_(iid) {}

    REFIID Iid() const noexcept { return iid_; }

    // Calls `visit` with each sink, as a Sink&, in the order they connected, until it returns false.
    // A sink may disconnect itself or others, or release the container, which stays alive until the end.
    template <class Sink, class Visit>
    void ForEachSink(Visit visit) noexcept {
        const ComPtr<IUnknown> alive(&container_);
        const DWORD newest = lastCookie_;
        for (Connection next = After(0); next.sink && next.cookie <= newest; next = After(next.cookie)) {
            if (!visit(*static_cast<Sink*>(next.sink.Get()))) break;
        }
    }

    // Fires an event of a dispinterface. The result is that of the last sink, S_OK without any.
    HRESULT Fire(DISPID event, Arguments arguments = {}) noexcept;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return container_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return container_.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* iid) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

private:
    struct Connection {
        DWORD cookie = 0;
        ComPtr<IUnknown> sink;  // points at the outgoing interface
    };

    // The first connection made after that of the cookie; one without a sink when there is none.
    Connection After(DWORD cookie) const noexcept;

    IConnectionPointContainer& container_;
    IID iid_;
    std::vector<Connection> connections_;
    DWORD lastCookie_ = 0;
};

// The part for IConnectionPointContainer, with one connection point for each outgoing interface.
template <class... Outgoing>
class EventSource : public Implements<IConnectionPointContainer> {
public:
    // As in `Events<_IDatabaseEditEvents>().Fire(kKeyPressed, {Variant(key)})`.
    template <class Sink>
    ConnectionPoint& Events() noexcept {
        static_assert((std::is_same_v<Sink, Outgoing> || ...));
        return *Find(__uuidof(Sink));
    }

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override {
        return Guard([&] {
            std::vector<ComPtr<IConnectionPoint>> all;
            for (ConnectionPoint& point : points_) all.emplace_back(&point);
            return ReturnEnumerator<IConnectionPoint*>(
                std::move(all), points, [](ComPtr<IConnectionPoint> point) { return point.Detach(); });
        });
    }

    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
        RETURN_IF_FAILED(Return(ComPtr<IConnectionPoint>(Find(iid)), point));
        return *point ? S_OK : CONNECT_E_NOCONNECTION;
    }

private:
    ConnectionPoint* Find(REFIID iid) noexcept {
        for (ConnectionPoint& point : points_) {
            if (point.Iid() == iid) return &point;
        }
        return nullptr;
    }

    std::array<ConnectionPoint, sizeof...(Outgoing)> points_{ConnectionPoint(*this, __uuidof(Outgoing))...};
};

}  // namespace com
