#include "com/connection_point.h"

#include "idl/vantrel.h"
#include "support/assertions.h"
#include "support/event_sink.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sink = EventSink<_IDatabaseEditEvents>;

class Source final : public com::Object<Source, com::EventSource<IPropertyNotifySink, _IDatabaseEditEvents>> {
public:
    explicit Source(bool& alive) : alive_(alive = true) {}
    ~Source() { alive_ = false; }

private:
    bool& alive_;
};

TEST(ConnectionPoint, ListsItsPointsAndConnectionsAndRefusesOthers) {
    bool alive = false;
    const auto source = com::Make<Source>(alive);
    const auto sink = Sink::ConnectTo(source);

    ComPtr<IConnectionPoint> point;
    EXPECT_HR(source->FindConnectionPoint(IID_IDispatch, &point), CONNECT_E_NOCONNECTION);
    const auto points = Get(source, &IConnectionPointContainer::EnumConnectionPoints);
    ASSERT_OK(points->Next(1, &point, nullptr));
    DWORD cookie = 1;
    EXPECT_HR(point->Advise(sink->Identity(), &cookie), CONNECT_E_CANNOTCONNECT);

    ASSERT_OK(points->Next(1, &point, nullptr));
    CONNECTDATA connection;
    ASSERT_OK(Get(point, &IConnectionPoint::EnumConnections)->Next(1, &connection, nullptr));
    EXPECT_EQ(connection.pUnk, sink->Identity());
    connection.pUnk->Release();
    EXPECT_OK(point->Unadvise(connection.dwCookie));
    EXPECT_HR(point->Unadvise(connection.dwCookie), CONNECT_E_NOCONNECTION);
}

TEST(ConnectionPoint, AHandlerMayDisconnectSinksAndReleaseTheSource) {
    bool alive = false;
    auto source = com::Make<Source>(alive);
    const auto first = Sink::ConnectTo(source);
    const auto second = Sink::ConnectTo(source);
    const auto third = Sink::ConnectTo(source);
    first->onEvent = [&](DISPID) {
        EXPECT_OK(first->DisconnectFrom(source));
        EXPECT_OK(second->DisconnectFrom(source));
        source.Reset();
    };
    third->onEvent = [&](DISPID) { EXPECT_TRUE(alive); };

    EXPECT_OK(source->Events<_IDatabaseEditEvents>().Fire(5, {com::Variant(53)}));
    EXPECT_THAT(first->Take(), ElementsAre("5(53)"));
    EXPECT_THAT(second->Take(), IsEmpty());
    EXPECT_THAT(third->Take(), ElementsAre("5(53)"));
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace vantrel::test
