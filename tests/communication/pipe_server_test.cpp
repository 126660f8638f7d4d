#include "communication/base/pipe_server.h"

#include <aclapi.h>
#include <sddl.h>

#include <thread>

#include "communication/cryptography.h"
#include "communication/frame_format.h"
#include "known_bytes.h"
#include "recording_server.h"
#include "support/assertions.h"
#include "support/files.h"

namespace Tessfeld::Communication::Base {
namespace {

using namespace vantrel;
using testing::ElementsAre;

// The next frame's message as the pipe brings it, with whether it came protected.
std::optional<std::pair<Message, bool>> ReceiveRaw(HANDLE pipe, ByteView sessionKey) {
    const auto header = ReadFrameHeader([&](std::span<uint8_t> field) { return ReadRaw(pipe, field); });
    if (!header) return {};
    Frame frame{*header, Bytes(header->payloadSize)};
    if (!ReadRaw(pipe, frame.payload)) return {};
    auto message = OpenFrame(std::move(frame), sessionKey);
    if (!message) return {};
    return std::pair(std::move(*message), header->encrypted != 0);
}

// The listening side of the handshake, spelled out. Returns what it was sent until the caller left, each
// protected message marked as such.
std::vector<std::string> ListenByHand(com::Handle instance, ByteView signingKey, const Message& answer) {
    WaitForClient(instance.Get(), Event());
    const HANDLE pipe = instance.Get();
    CPipeConnection connection(std::move(instance), nullptr, kLong);  // for what it sends
    Bytes sessionKey;
    std::vector<std::string> lines;
    while (const auto received = ReceiveRaw(pipe, sessionKey)) {
        const auto& [message, wasProtected] = *received;
        lines.push_back((wasProtected ? "protected " : "") + Show(message));
        if (message.Type() == MessageType::ConnectionRequest) {
            Message pass(MessageType::ServerPass);
            pass.AddBinary(L"ServerKey", known::kPublicKey);
            pass.AddBinary(L"Data", SignData(signingKey, message.FindPart(L"Data")->Data()).value());
            connection.SendFrame(pass, false);
        } else if (message.Type() == MessageType::ClientPass) {
            sessionKey = RsaOaepDecrypt(known::kPrivateKey, message.FindPart(L"ClientKey")->Data()).value();
            EXPECT_EQ(sessionKey.size(), 32u);
            connection.SetSessionKey(sessionKey);
        } else {
            connection.Send(answer);
        }
    }
    return lines;
}

TEST(Handshake, TheCallerGoesOnOnlyWithAListenerThatHasTheKeyAndWelcomesIt) {
    Message welcome(MessageType::Welcome);
    welcome.AddString(L"Version", L"3.4.5.6");
    welcome.AddStrings(L"AcceptedFlag", {L"B", L"A"});
    const std::vector<std::string> all = {
        "10 Data[1024]", "30 ClientKey[128]",
        fmt::format("protected 100 Name='N' PipeName='P' SecureCustomerKey='K' "
                    "Version='1.1.1.179' ProcessID={} Flag='A' Flag='B'",
                    GetCurrentProcessId()),
        "protected 700"};
    const struct {
        ByteView signingKey;
        Message answer;
        size_t messages;
    } cases[] = {
        {deployment::GetPrivateKeyDer(), welcome, 4},
        {deployment::GetPrivateKeyDer(), Message(MessageType::Reject), 3},
        {deployment::GetPrivateKeyDer(), Message(MessageType::Alive), 3},
        {known::kPrivateKey, welcome, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(Show(test.answer));
        const std::wstring name = MakeClientPipeName();
        std::jthread listener([&, instance = CreatePipeInstance(name, kLong)]() mutable {
            EXPECT_EQ(ListenByHand(std::move(instance), test.signingKey, test.answer),
                      std::vector(all.begin(), all.begin() + test.messages));
        });
        const ConnectResult result = ConnectPipe(name, {L"N", L"P", L"K", {L"A", L"B"}}, nullptr, kLong);
        EXPECT_EQ(result.rejected, test.answer.Type() == MessageType::Reject);
        ASSERT_EQ(result.connection != nullptr, test.messages == 4);
        if (!result.connection) continue;
        EXPECT_THAT(result.accepted, ElementsAre(L"B", L"A"));
        EXPECT_EQ(result.version, (Version{3, 4, 5, 6}));
    }
}

TEST(PipeServer, AdmitsThoseWithTheAccessKeyWhileItAccepts) {
    RecordingServer server;
    const std::wstring& name = server.GetPipeName();
    EXPECT_FALSE(server.Start());
    EXPECT_FALSE(CPipeServer(L"Second", name, kPatient).Start());

    Hello hello{L"N", L"", std::wstring(deployment::kClientKey), {L"A", L"", L"B"}};
    EXPECT_TRUE(ConnectPipe(name, hello, nullptr, kLong).rejected);

    hello.key = deployment::kPipeAccessKey;
    const ConnectResult admitted = ConnectPipe(name, hello, nullptr, kLong);
    ASSERT_TRUE(admitted.connection);
    EXPECT_EQ(admitted.version, kProtocolVersion);
    EXPECT_THAT(admitted.accepted, ElementsAre());
    EXPECT_THAT(server.Peers().at(0).hello.features, ElementsAre(L"A", L"B"));

    server.StopAccepting();
    const ConnectResult late = ConnectPipe(name, hello, nullptr, kLong);
    EXPECT_FALSE(late.connection || late.rejected);

    admitted.connection->Send(Message(MessageType::Alive));
    admitted.connection->Send(Message(MessageType::ClientExit));
    EXPECT_EQ(Show(admitted.connection->Receive()), "nothing");
    EXPECT_THAT(server.received.Take(), ElementsAre("800"));
}

TEST(PipeServer, HangsUpOnCallersThatSayNothingOrNonsenseAndGoesOn) {
    CommunicationSettings settings = kPatient;
    settings.ioTimeout = 2s;
    RecordingServer server(MakeClientPipeName(), settings);

    for (const auto& opening : {std::optional<Message>(),
                                {Message(MessageType::Hello)},
                                {Message(MessageType::ConnectionRequest)}}) {
        CPipeConnection caller(OpenPipe(server.GetPipeName(), nullptr), nullptr, kLong);
        if (opening) caller.SendFrame(*opening, false);
        EXPECT_EQ(Show(caller.Receive()), "nothing") << Show(opening);
    }
    // A busy machine may miss the short time-out.
    EXPECT_TRUE(
        test::WaitUntil([&] { return ConnectToClientPipe(L"N", server.GetPipeName(), kLong) != nullptr; }));
}

TEST(PipeServer, ShakesHandsWithOneCallerAtATimeWhileOneMoreWaits) {
    RecordingServer server;  // whose time-outs would not end a handshake within the test
    const auto open = [&](com::Handle& caller) {
        caller = OpenPipe(server.GetPipeName(), nullptr);  // after five tries, as any caller
        return static_cast<bool>(caller);
    };
    com::Handle inHandshake, waiting, third;
    ASSERT_TRUE(open(inHandshake));
    ASSERT_TRUE(test::WaitUntil([&] { return open(waiting); }));  // once the listener has the next instance
    EXPECT_FALSE(open(third));

    inHandshake.Reset();
    EXPECT_TRUE(test::WaitUntil([&] { return open(third); }));
}

TEST(PipeServer, RestsAfterAnInstanceThatCouldNotBeMadeAndThenTriesAgain) {
    // A pipe of one instance, which is busy: nobody serves the name, and nobody can.
    const std::wstring name = MakeClientPipeName();
    com::Handle squatter(
        CreateNamedPipeW(MakePipePath(name).c_str(), PIPE_ACCESS_DUPLEX, 0, 1, 0, 0, 0, nullptr));
    com::Handle occupant = OpenPipe(name, nullptr);
    ASSERT_TRUE(occupant);

    const Clock::time_point start = Clock::now();
    RecordingServer server(name);
    occupant.Reset();
    squatter.Reset();
    ASSERT_TRUE(test::WaitUntil([&] { return IsPipeServed(name); }));
    // A listener that spins is there at once. A busy machine can only make this longer.
    EXPECT_GT(Clock::now() - start, 400ms);
    EXPECT_TRUE(Visit(name));
}

// Without its descriptor a pipe still works here, but not for the service, which runs as another user.
TEST(PipeServer, OpensItsPipeToEveryone) {
    const com::Handle instance = CreatePipeInstance(MakeClientPipeName(), kLong);
    com::LocalMemory<PSECURITY_DESCRIPTOR> descriptor;
    ASSERT_EQ(GetSecurityInfo(instance.Get(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              nullptr, nullptr, descriptor.Put()),
              DWORD{ERROR_SUCCESS});
    com::LocalMemory<char*> text;
    ASSERT_TRUE(ConvertSecurityDescriptorToStringSecurityDescriptorA(
        descriptor.Get(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION, text.Put(), nullptr));
    EXPECT_THAT(text.Get(), testing::HasSubstr("(A;;0x12019f;;;WD)"));
}

TEST(PipeServer, DropsAClientThatFallsSilent) {
    CommunicationSettings settings = kPatient;
    settings.aliveTimer = settings.aliveTimeout = 500ms;
    RecordingServer server(MakeClientPipeName(), settings);

    const auto client = Visit(server.GetPipeName());
    EXPECT_EQ(Show(client->Receive()), "nothing");
    EXPECT_TRUE(client->IsClosed());
}

TEST(PipeServer, AtShutdownTellsEachClientOnItsOwnPipeButWritesToNoFile) {
    const test::ScratchFolder folder;
    const std::wstring file = folder.Write(L"victim", "untouched");
    std::wstring withSlashes = file;
    std::ranges::replace(withSlashes, L'\\', L'/');

    RecordingServer first;
    RecordingServer second;
    std::vector<std::unique_ptr<CPipeConnection>> clients;
    {
        RecordingServer server;
        for (const std::wstring& ownPipe :
             {first.GetPipeName(), L"../" + withSlashes, L"..\\" + file, second.GetPipeName()})
            clients.push_back(Visit(server.GetPipeName(), ownPipe));
    }
    EXPECT_THAT(first.received.Take(2), ElementsAre("900", "700"));
    EXPECT_THAT(second.received.Take(2), ElementsAre("900", "700"));
    EXPECT_EQ(Show(clients[0]->Receive()), "nothing");
    EXPECT_EQ(test::ReadWholeFile(file), "untouched");
}

TEST(PipeNames, AreRandomAndNeverLeadOutOfThePipes) {
    const std::wstring name = MakeClientPipeName();
    const std::wstring prefix = L"Tessfeld/Communication/Client/";
    EXPECT_TRUE(name.starts_with(prefix) && name.size() == prefix.size() + 16) << name;
    EXPECT_EQ(name.find_first_not_of(L"0123456789ABCDEF", prefix.size()), name.npos) << name;
    EXPECT_NE(name, MakeClientPipeName());

    using namespace std::string_view_literals;
    for (const auto unsafe : {L""sv, L".."sv, L"a/../../C:/x"sv, L"a\\b"sv, L"a/.. "sv, L"..\0a"sv})
        EXPECT_FALSE(IsSafePipeName(unsafe)) << std::wstring(unsafe);
    EXPECT_TRUE(IsSafePipeName(L"a..b/..c"));
}

}  // namespace
}  // namespace Tessfeld::Communication::Base
