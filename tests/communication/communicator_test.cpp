// A communicator and a CommunicationClient, with a scripted server in the service's place.

#include <thread>

#include "communication/base/pipe_communicator.h"
#include "communication/communication_client.h"
#include "communication/frame_format.h"
#include "communication/message_format.h"
#include "recording_handler.h"
#include "recording_server.h"
#include "support/assertions.h"
#include "support/com_service_control.h"

namespace Tessfeld::Communication::Base {
namespace {

using namespace vantrel;
using deployment::kClientKey;
using testing::ElementsAre;
using Type = MessageType;

// Locals of a test body are destroyed before these members, so a communicator from Start is gone
// before handler_, which it calls back.
class CommunicatorTest : public testing::Test {
protected:
    std::unique_ptr<Communicator> Start(const CommunicationSettings& settings = kPatient) {
        return CreatePipeCommunicator(L"Tester", kClientKey, handler_, {L"A", L"B"}, settings);
    }

    test::UnreachableComService noService_;
    test::PatientCommunication patient_;
    RecordingHandler handler_;
    Message reply_;
};

constexpr char kConnected[] = "connected 1.1.1.179 B";

MessagePart Client(const Message& fields) {
    return {L"Client", MessagePartType::Binary, {}, 0, fields.Parts()};
}

// Answers every request with the clients "A", one without an id, one whose id is a number, and "B".
void ListClients(CPipeConnection& connection, const Message& request) {
    if (!MessageTypeExpectsReply(request.Type())) return;
    Message fields[4];
    fields[0].AddString(L"ID", L"A");
    fields[1].AddString(L"Name", L"C");
    fields[2].AddInt(L"ID", 5);
    fields[3].AddString(L"ID", L"B");
    // The same list goes back whatever was asked: SendTo sees a plain reply, and the GetClientsBy
    // calls read ids from it.
    connection.Send(Message(Type::FeatureReply, 1,
                            {Client(fields[0]), Client(fields[1]), Client(fields[2]), Client(fields[3])}));
}

TEST_F(CommunicatorTest, SendsWhatTheServiceExpects) {
    RecordingServer service(kServerPipeName, kPatient, ListClients);
    auto communicator = Start();
    EXPECT_TRUE(communicator->IsFeatureAccepted(L"B"));
    EXPECT_FALSE(communicator->IsFeatureAccepted(L"A"));

    Message request(Type::ULDData);
    const Message note(Type::PrintData);
    uint64_t ids[2] = {};
    ClientIds clients;
    // Four calls that must fail before anything is sent: a request that expects a reply for many
    // receivers, an empty list of receivers, and an empty name twice. The expected lines below
    // begin with the later SendTo, so a trace of these would show.
    EXPECT_FALSE(communicator->SendToMany({L"x"}, request));
    EXPECT_FALSE(communicator->SendToMany({}, note));
    EXPECT_FALSE(communicator->SendAsync(L"", note, ids[0]));
    EXPECT_FALSE(communicator->RequestInformation(L"", 1031, reply_));

    EXPECT_TRUE(communicator->SendTo(L"x", request, reply_));
    EXPECT_EQ(reply_.Type(), Type::FeatureReply);
    // An empty destination is accepted here and sends the request without a Destination part. In
    // SendToMany the empty entry between x and y is left out.
    EXPECT_TRUE(communicator->SendTo(L"", request, reply_));
    EXPECT_TRUE(communicator->SendToMany({L"x", L"", L"y"}, note));
    for (uint64_t& id : ids) EXPECT_TRUE(communicator->SendAsync(L"x", note, id));
    // Numbering starts at 1 although a SendAsync was refused above, so a refused call uses up no
    // id.
    EXPECT_THAT(ids, ElementsAre(1, 2));
    EXPECT_TRUE(communicator->BroadcastToAll(note));
    EXPECT_TRUE(communicator->BroadcastToFeature(note, L"F"));
    EXPECT_TRUE(communicator->RequestInformation(L"x", 1031, reply_));
    EXPECT_TRUE(communicator->GetClientsByProcessId(7, clients));
    EXPECT_TRUE(communicator->GetClientsByHashKey(L"h", clients));
    // The client without an ID part is skipped, while the number 5 comes through as the text that
    // GetString returns for a part of another type.
    EXPECT_THAT(clients, ElementsAre(L"A", L"Not a string!", L"B"));
    // Destroying the communicator sends the closing 800 and raises "disconnected", so it must come
    // before the checks below.
    communicator.reset();

    // Message[13] is the wrapped note in serialized form: 4 bytes of type, 1 byte, 4 more bytes
    // and a part count of 4 bytes, with no parts behind it.
    const std::vector<std::string> expected = {"13100 Destination='x'",
                                               "13100",
                                               "17000 Destination='x' Destination='y'",
                                               "5 AsyncID=1L Destination='x' Message[13]",
                                               "5 AsyncID=2L Destination='x' Message[13]",
                                               "2000 Message[13]",
                                               "2000 Flag='F' Message[13]",
                                               "1400 Client='x' LangID=1031",
                                               "310 ProcessID=7",
                                               "311 HashKey='h'",
                                               "800"};
    EXPECT_EQ(service.received.Take(expected.size()), expected);
    EXPECT_THAT(handler_.events.Take(), ElementsAre(kConnected, "disconnected"));
}

TEST_F(CommunicatorTest, HandsWhatArrivesToItsHandlerAndAnswers) {
    const auto communicator = Start();
    const auto peer = Visit(communicator->GetPipeName());
    const auto ask = [&](const Message& request) {
        return peer->Send(request) ? Show(peer->Receive()) : "unsent";
    };

    Message information(Type::InformationRequest);
    EXPECT_EQ(ask(information), "1500");
    information.AddInt(L"LangID", 1031);
    EXPECT_EQ(ask(information), "1500 Name='Name in 1031' Logo[3]");

    // An asynchronous message travels as serialized bytes inside an envelope. The handler gets the
    // inner message together with the envelope's AsyncID and Sender.
    Bytes content;
    SerializeMessage(Note(Type::PrintData, L"wrapped"), content);
    Message envelope(Type::AsyncMessage);
    envelope.AddInt64(L"AsyncID", 9);
    envelope.AddBinary(L"Message", content);
    peer->Send(envelope);  // is dropped, having no sender
    envelope.AddString(L"Sender", L"s");
    peer->Send(envelope);

    // Both requests reach the handler, as the events below show. The one without text is answered
    // with a bare 300, the other with its own text.
    EXPECT_EQ(ask(Message(Type::ULDData)), "300");
    EXPECT_EQ(ask(Note(Type::ULDData, L"q")), "1800 Text='q'");
    peer->Send(Note(Type{13101}, L"unknown"));
    // The order matters: had the envelope without a sender got through, its event would stand
    // first in this list.
    EXPECT_THAT(handler_.events.Take(4), ElementsAre("async 9 wrapped from s", "request  from ",
                                                     "request q from ", "message unknown from "));
    EXPECT_EQ(ask(Message(Type::ClientExit)), "nothing");
}

TEST_F(CommunicatorTest, KeepsTryingUntilItIsConnectedAndAgainWhenTheServerExits) {
    CommunicationSettings settings = kPatient;
    settings.connectTimer = 100ms;
    const auto communicator = Start(settings);
    EXPECT_FALSE(communicator->WaitConnected(1ms));
    EXPECT_FALSE(communicator->BroadcastToAll(Message(Type::PrintData)));
    {
        // This server turns down the stranger's key yet takes the fixture's communicator, which
        // connects by itself on a later try of its 100 ms timer.
        RecordingServer wantsAnotherKey(kServerPipeName);
        RecordingHandler stranger;
        const auto refused = CreatePipeCommunicator(L"Stranger", L"wrong key", stranger, {}, kPatient);
        EXPECT_THAT(stranger.events.Take(), ElementsAre("rejected"));
        EXPECT_THAT(handler_.events.Take(1), ElementsAre(kConnected));
    }
    // The server ended with the block above, and the features it had accepted are forgotten along
    // with the connection.
    EXPECT_THAT(handler_.events.Take(1), ElementsAre("disconnected"));
    EXPECT_FALSE(communicator->IsFeatureAccepted(L"B"));

    RecordingServer next(kServerPipeName);
    EXPECT_THAT(handler_.events.Take(1), ElementsAre(kConnected));
}

TEST_F(CommunicatorTest, NeverTakesALateReplyForTheNextOne) {
    // Declared before the server, whose callback refers to it and may still be running while the
    // server shuts down.
    Event timedOut;
    RecordingServer service(kServerPipeName, kPatient,
                            [&](CPipeConnection& connection, const Message& request) {
                                const std::wstring text = request.GetString(L"Text");
                                // Holds the reply back until the sender has given up after its 3
                                // s, so that it is certain to be late. The 60 s only keep a failed
                                // test from hanging.
                                if (text == L"slow") WaitForAny({&timedOut}, After(60s));
                                if (text == L"goodbye") connection.Send(Message(Type::ConnectionClosing));
                                if (!text.empty()) connection.Send(Note(Type::Acknowledgment, text));
                            });
    CommunicationSettings settings = kPatient;
    settings.ioTimeout = 3s;
    settings.connectTimer = 100ms;  // a busy machine may miss the short time-out in a handshake too
    const auto communicator = Start(settings);

    for (const wchar_t* unanswered : {L"slow", L"goodbye"}) {
        ASSERT_TRUE(communicator->WaitConnected(60s));
        EXPECT_FALSE(communicator->Send(Note(Type::ULDData, unanswered), reply_)) << unanswered;
        timedOut.Set();
        // Send may fail while the connection is being made anew, hence the repeated tries. The
        // reply must read "next": a leftover "slow" or "goodbye" would mean that an old answer was
        // taken for this request's.
        ASSERT_TRUE(
            test::WaitUntil([&] { return communicator->Send(Note(Type::ULDData, L"next"), reply_); }));
        EXPECT_EQ(Show(reply_), "1800 Text='next'");
    }
}

TEST_F(CommunicatorTest, HangsUpOnTheHeaderOfAHugeFrameBeforeTheHandshakeAtEitherEnd) {
    // Long enough for a busy machine; a time-out would only hang up later.
    CommunicationSettings settings = kPatient;
    settings.ioTimeout = 10s;
    // A peak does not fall again, so a large buffer that was set aside and already freed would
    // still show in the difference at the end.
    const size_t before = PeakMemory();
    {
        SCOPED_TRACE("on its own pipe");
        const auto communicator = Start(settings);
        const com::Handle caller = OpenPipe(communicator->GetPipeName(), nullptr);
        ASSERT_TRUE(WriteRaw(caller, LargestFrameHeader()));
        EXPECT_TRUE(test::WaitUntil([&] { return IsHungUp(caller); }));
    }
    {
        SCOPED_TRACE("from the service's pipe, after its first frame");
        const com::Handle service = CreatePipeInstance(kServerPipeName, kLong);
        std::jthread answer([&] {
            WaitForClient(service.Get(), Event());
            const auto request =
                ReadFrameHeader([&](std::span<uint8_t> field) { return ReadRaw(service.Get(), field); });
            // The first frame is read to its end before the answer goes out, so the oversized
            // header is what follows a complete request.
            Bytes payload(request.value().payloadSize);
            EXPECT_TRUE(ReadRaw(service.Get(), payload) && WriteRaw(service, LargestFrameHeader()));
        });
        const auto communicator = Start(settings);
        EXPECT_FALSE(communicator->WaitConnected(1ms));
        // The thread must be done with the pipe before this one asks whether it is hung up.
        answer.join();
        EXPECT_TRUE(test::WaitUntil([&] { return IsHungUp(service); }));
    }
    // 16 MiB leaves room for ordinary use but lies far below the 128 MiB that a header may
    // announce.
    EXPECT_LT(PeakMemory() - before, size_t{16} << 20);
}

TEST_F(CommunicatorTest, IsNotGoneBeforeItsHandlerHasReturnedAndItsPeersAreTold) {
    // Stays inside the callback until released is set, which keeps a delivery in progress while
    // the communicator is being destroyed.
    struct SlowHandler : RecordingHandler {
        Event released;
        void OnMessage(const std::wstring&, const Message&) override {
            events.Add("entered");
            WaitForAny({&released}, kNever);
        }
    } handler;
    auto communicator = CreatePipeCommunicator(L"Tester", kClientKey, handler, {}, kPatient);
    RecordingServer peer;
    // The visitor names the recording peer's pipe as its own, so what the communicator sends to it
    // ends up in peer.received.
    const auto connection = Visit(communicator->GetPipeName(), peer.GetPipeName());
    connection->Send(Message(Type::PrintData));
    ASSERT_THAT(handler.events.Take(1), ElementsAre("entered"));

    Event gone;
    std::jthread destroyer([&] {
        communicator.reset();
        gone.Set();
    });
    // Both messages must arrive while the handler is still held. A failure here must not leave the
    // test early, as ASSERT would: released would stay unset, and joining the destroyer would wait
    // forever.
    EXPECT_THAT(peer.received.Take(2), ElementsAre("900", "700"));
    EXPECT_FALSE(WaitForAny({&gone}, After(500ms)));
    handler.released.Set();
}

TEST_F(CommunicatorTest, TheClientListsTheIdsThatAreTexts) {
    CommunicationClient client(kLibraryClientName, kClientKey, {kOfferULD});
    // A refused call must empty the list, not leave an old id in it.
    ClientIds clients = {L"stale"};
    RecordingServer service(kServerPipeName, kPatient, ListClients);
    EXPECT_FALSE(client.HasAnyFeature({}, clients));
    EXPECT_FALSE(CommunicationClient(L"", kClientKey).HasFeature(kAcceptULD, clients));
    EXPECT_THAT(clients, ElementsAre());
    EXPECT_TRUE(service.Peers().empty());

    EXPECT_TRUE(client.HasAnyFeature({kAcceptULD, L"Other"}, clients));
    // The number 5 is left out here, whereas GetClientsByProcessId gives "Not a string!" for it.
    EXPECT_THAT(clients, ElementsAre(L"A", L"B"));
    EXPECT_THAT(service.received.Take(), ElementsAre("1100 Flag='AcceptULD' Flag='Other'"));

    bool result = true;
    // Execute returns whether the function was run, and what the function returned goes to result.
    // Waiting 0 ms is enough because the connection of the call above is still open, which the
    // single peer below confirms.
    EXPECT_TRUE(client.Execute([](Communicator&) { return false; }, 0ms, result));
    EXPECT_FALSE(result);
    ASSERT_EQ(service.Peers().size(), 1u);
    EXPECT_EQ(service.Peers()[0].hello.name, L"Tessfeld Vantrel");
    EXPECT_THAT(service.Peers()[0].hello.features, ElementsAre(L"OfferULD"));
}

TEST_F(CommunicatorTest, TheClientGivesUpWithoutAService) {
    ClientIds clients;
    EXPECT_FALSE(CommunicationClient(kLibraryClientName, kClientKey).HasFeature(kAcceptULD, clients));
}

}  // namespace
}  // namespace Tessfeld::Communication::Base
