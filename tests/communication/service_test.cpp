// The whole road: clients, the service stand-in in a process of its own, and peers.

#include <windows.h>

#include <tlhelp32.h>

#include "communication/base/pipe_communicator.h"
#include "communication/com_service.h"
#include "communication/communication_client.h"
#include "frame/deployment.h"
#include "idl/vantrel.h"
#include "recording_handler.h"
#include "support/assertions.h"
#include "support/com_service_control.h"
#include "support/objects.h"
#include "support/running_host.h"
#include "support/sample_product.h"

namespace Tessfeld::Communication::Base {
namespace {

using namespace vantrel;
using deployment::kClientKey;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Type = MessageType;

struct Member {
    explicit Member(const wchar_t* name, Features features = {},
                    const CommunicationSettings& settings = kPatient)
        : communicator(CreatePipeCommunicator(name, kClientKey, handler, features, settings)) {
        if (!communicator->WaitConnected(60s)) throw std::runtime_error("The service does not answer.");
        handler.events.Take(1);
    }
    Communicator* operator->() const { return communicator.get(); }

    RecordingHandler handler;
    std::unique_ptr<Communicator> communicator;
};

class ServiceTest : public testing::Test {
protected:
    // A service of the test's own, which has the patient settings and knows no earlier client.
    ServiceTest() { test::StopComService(); }

    test::PatientCommunication patient_;
    ClientIds ids_;
    Message reply_;
};

std::pair<int, int> CountThreadsAndHandles() {
    int handles = 0;
    DWORD flags = 0;
    for (uintptr_t value = 4; value < 2048; value += 4)
        handles += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags);

    int threads = 0;
    const com::Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    for (BOOL more = Thread32First(snapshot.Get(), &thread); more;
         more = Thread32Next(snapshot.Get(), &thread))
        threads += thread.th32OwnerProcessID == GetCurrentProcessId();
    return {threads, handles};
}

TEST_F(ServiceTest, IsStartedByItsFirstClientAndAnswersQuestionsAboutAll) {
    ASSERT_FALSE(IsComServiceRunning());
    Member lamps(L"a", {L"AcceptLamp", L"Invented"});
    EXPECT_TRUE(test::WaitUntil(IsComServiceRunning));
    EXPECT_TRUE(lamps->IsFeatureAccepted(L"AcceptLamp"));
    EXPECT_FALSE(lamps->IsFeatureAccepted(L"Invented"));

    RecordingHandler stranger;
    const auto refused =
        CreatePipeCommunicator(L"Stranger", deployment::kPipeAccessKey, stranger, {}, kPatient);
    EXPECT_THAT(stranger.events.Take(), ElementsAre("rejected"));

    CommunicationClient client(kLibraryClientName, kClientKey);
    ASSERT_TRUE(client.HasFeature(kAcceptULD, ids_));
    EXPECT_THAT(ids_, ElementsAre());
    ASSERT_TRUE(client.HasAnyFeature({kAcceptULD, L"AcceptLamp"}, ids_));
    ASSERT_EQ(ids_.size(), 1u);
    const std::wstring id = ids_[0];

    EXPECT_TRUE(lamps->GetClientsByProcessId(GetCurrentProcessId(), ids_));
    EXPECT_THAT(ids_, ElementsAre(id, testing::Ne(id)));
    EXPECT_TRUE(lamps->GetClientsByHashKey(L"0A04B971B03DA607CE6C455184037B660CA89F78",
                                           ids_));  // the SHA-1 of its name
    EXPECT_THAT(ids_, ElementsAre(id));
    EXPECT_TRUE(lamps->RequestInformation(id, 1031, reply_));
    EXPECT_EQ(Show(reply_), "1500 Name='Name in 1031' Logo[3]");
}

TEST_F(ServiceTest, CarriesMessagesUnderTheirSendersId) {
    Member sender(L"Sender");
    Member lamps(L"Lamps", {L"AcceptLamp"});
    Member other(L"Other");
    ASSERT_TRUE(sender->GetClientsByProcessId(GetCurrentProcessId(), ids_));
    ASSERT_EQ(ids_.size(), 3u);
    const std::string from = " from " + com::ToNarrow(ids_[0]);

    uint64_t asyncId = 0;
    EXPECT_TRUE(sender->SendToMany({ids_[1], ids_[2]}, Note(Type::PrintData, L"many")));
    EXPECT_TRUE(sender->SendAsync(ids_[2], Note(Type::PrintData, L"later"), asyncId));
    EXPECT_TRUE(sender->BroadcastToFeature(Note(Type::PrintData, L"lamps"), L"AcceptLamp"));
    EXPECT_TRUE(sender->BroadcastToAll(Note(Type::PrintData, L"all")));
    Message request = Note(Type::LampData, L"ask");
    request.AddString(L"Sender", L"forged");
    EXPECT_TRUE(sender->SendTo(ids_[1], request, reply_));
    EXPECT_EQ(Show(reply_), "1800 Text='ask'");

    EXPECT_THAT(lamps.handler.events.Take(4),
                UnorderedElementsAre("message many" + from, "message lamps" + from, "message all" + from,
                                     "request ask" + from));
    EXPECT_THAT(other.handler.events.Take(3),
                UnorderedElementsAre("message many" + from, "async 1 later" + from, "message all" + from));
    EXPECT_THAT(sender.handler.events.Take(), ElementsAre());

    // The connection that this costs is made anew at once, not by the timer.
    EXPECT_FALSE(sender->SendTo(L"nobody", request, reply_));
    EXPECT_TRUE(sender->SendTo(ids_[1], request, reply_));
}

TEST_F(ServiceTest, AClientOutlivesTheServicesDeathAndItsStop) {
    CommunicationSettings settings = kPatient;
    settings.aliveTimer = settings.connectTimer = 200ms;
    Member member(L"Survivor", {}, settings);

    for (const auto end : {test::KillComService, test::StopComService}) {
        end();
        test::StartComService();
        // It may hear of an orderly exit twice: from "ServerExit", and from an "Alive" that fails.
        std::vector<std::string> events;
        ASSERT_TRUE(test::WaitUntil([&] {
            std::ranges::move(member.handler.events.Take(), std::back_inserter(events));
            return !events.empty() && events.back().starts_with("connected");
        }));
        EXPECT_EQ(events.front(), "disconnected");
        EXPECT_TRUE(member->GetClientsByProcessId(GetCurrentProcessId(), ids_));
        EXPECT_EQ(ids_.size(), 1u);
    }
}

TEST_F(ServiceTest, TheRequestThatFindsTheServiceGoneIsTheLastOnItsConnection) {
    Member member(L"Survivor");  // whose timer would not notice within the test
    test::KillComService();
    test::StartComService();

    EXPECT_FALSE(member->GetClientsByProcessId(GetCurrentProcessId(), ids_));
    EXPECT_TRUE(member->GetClientsByProcessId(GetCurrentProcessId(), ids_));
    EXPECT_EQ(ids_.size(), 1u);
    EXPECT_THAT(member.handler.events.Take(2), ElementsAre("disconnected", testing::StartsWith("connected")));
}

TEST_F(ServiceTest, APeerThatDiesInMidFrameOrSaysNothingCostsOneRequest) {
    test::StartComService();
    for (const std::wstring fault : {L"die", L"hush"}) {
        test::Process peer({L"faulty_peer", fault});
        ASSERT_TRUE(peer.WaitForOutput("ready"));
        CommunicationSettings settings = kPatient;
        settings.connectTimer = 200ms;
        if (fault == L"hush") settings.ioTimeout = 3s;
        Member sender(L"Sender", {}, settings);
        const auto findPeer = [&] { return sender->GetClientsByProcessId(peer.Id(), ids_); };
        ASSERT_TRUE(test::WaitUntil(findPeer));

        Message request(Type::ULDData);
        EXPECT_FALSE(sender->SendTo(ids_.at(0), request, reply_)) << fault;
        EXPECT_TRUE(peer.WaitForOutput("asked"));
        if (fault == L"hush") peer.Kill();
        EXPECT_TRUE(test::WaitUntil([&] { return findPeer() && ids_.empty(); })) << fault;
    }
}

TEST_F(ServiceTest, ACommunicatorLeavesNoThreadAndNoHandle) {
    const auto live = [&] {
        Member member(L"Brief");
        ASSERT_TRUE(member->GetClientsByProcessId(GetCurrentProcessId(), ids_));
        ASSERT_TRUE(member->SendToMany(ids_, Message(Type::PrintData)));
        ASSERT_EQ(member.handler.events.Take(1).size(), 1u);
    };
    // The system and the runtime keep a few handles for good, some only once one of their locks is contended.
    // A communicator's own would be left in every round.
    EXPECT_TRUE(test::WaitUntil([&] {
        const auto before = CountThreadsAndHandles();
        live();
        return CountThreadsAndHandles() == before;
    }));
}

TEST_F(ServiceTest, TheDllUnloadsRightAfterAHandOverAndLeavesNoThread) {
    test::RunningHost host({L"--service"});
    com::Variant product = test::Get(test::MakePlainProduct(), &IProductModel::SaveToVariant);
    const int threads = CountThreadsAndHandles().first;

    for (int round = 0; round < 2; ++round) {
        auto creator = test::Create<IULDCreator4>(CLSID_ULDCreator);
        ASSERT_OK(creator->CreateFromSafearray(&product, nullptr));
        EXPECT_EQ(test::Get(creator, &IULDCreator4::SendToProject), 1);
        creator.Reset();
        CoFreeUnusedLibrariesEx(0, 0);
        EXPECT_EQ(GetModuleHandleW(L"KVXVantrel.dll"), nullptr);
        EXPECT_EQ(CountThreadsAndHandles().first, threads);
    }
}

}  // namespace
}  // namespace Tessfeld::Communication::Base
