#include "communication/communication_client.h"
#include "communication/message_format.h"
#include "frame/deployment.h"
#include "frame/running_object.h"
#include "support/assertions.h"
#include "support/objects.h"
#include "support/running_host.h"
#include "support/sample_product.h"

namespace vantrel::test {
namespace {

using namespace Tessfeld::Communication;
using testing::ElementsAre;
using testing::StartsWith;

com::Variant StoredProduct() {
    return Get(MakePlainProduct(), &IProductModel::SaveToVariant);
}

MessagePart Part(const wchar_t* name, MessagePartType type, Bytes data) {
    return {name, type, std::move(data)};
}

MessagePart Text(const wchar_t* name, std::wstring_view text) {
    return Part(name, MessagePartType::String, EncodeString(text));
}

// The format version defaults to 1, the one the host accepts.
Message Luminaire(MessageParts parts, uint32_t formatVersion = 1) {
    return Message(MessageType::ULDData, formatVersion, std::move(parts));
}

TEST(HostStandIn, TakesLuminairesThroughTheServiceInTheirOwnLayoutAlone) {
    RunningHost host({L"--service"});
    // Started for the service alone, the host offers no connector.
    EXPECT_FALSE(CROTDispatchDriver());
    CommunicationClient client(kLibraryClientName, deployment::kClientKey);
    ClientIds hosts;
    ASSERT_TRUE(client.HasFeature(kAcceptULD, hosts));
    ASSERT_EQ(hosts.size(), 1u);
    // Sends one message to the host and gives the type of its reply. None stands for a message
    // that could not be sent, so a failed transport is not mistaken for a Reject.
    const auto answer = [&](Message message) {
        Message reply;
        bool sent = false;
        client.Execute([&](Communicator& to) { return to.SendTo(hosts[0], message, reply); },
                       client.Timeout(), sent);
        return sent ? reply.Type() : MessageType::None;
    };

    const com::Variant stored = StoredProduct();
    // The lock gives access to the product's bytes inside the variant, which therefore has to
    // outlive it.
    const com::LockedArray<BYTE> bytes(stored.parray);
    using enum MessagePartType;
    const MessagePart entity = Text(L"Entity", L"Luminaire");
    // The number 1 as four bytes, lowest first.
    const MessagePart version = Part(L"EntityVersion", Int32, {1, 0, 0, 0});
    const MessagePart uld = Part(L"ULD", Binary, {bytes.Elements().begin(), bytes.Elements().end()});
    const MessagePart project = Text(L"Target", L"Project");

    EXPECT_EQ(answer(Luminaire({entity, version, uld, Text(L"Target", L"UserDatabase")})),
              MessageType::Acknowledgment);
    // The layout is right but the 100 zero bytes are no luminaire, so the host rejects the message
    // and still lists it as received.
    EXPECT_EQ(answer(Luminaire({entity, version, Part(L"ULD", Binary, Bytes(100)), project})),
              MessageType::Reject);
    EXPECT_EQ(answer(Luminaire({entity, version, uld, Text(L"Target", L"Elsewhere")})), MessageType::Reject);

    // Each differs from the layout in one thing, which a reading by name would pass over.
    const std::pair<const char*, Message> differing[] = {
        {"another order", Luminaire({entity, version, project, uld})},
        {"a part before", Luminaire({Text(L"Note", L"x"), entity, version, uld, project})},
        {"a part after", Luminaire({entity, version, uld, project, Text(L"Note", L"x")})},
        {"a text as bytes",
         Luminaire({entity, version, uld, Part(L"Target", Binary, EncodeString(L"Project"))})},
        {"a number as bytes",
         Luminaire({entity, Part(L"EntityVersion", Binary, {1, 0, 0, 0}), uld, project})},
        {"a later format", Luminaire({entity, version, uld, project}, 2)},
    };
    for (const auto& [change, message] : differing) EXPECT_EQ(answer(message), MessageType::Reject) << change;
    // Of the nine messages two are listed. The unknown target and the six differing layouts were
    // rejected without an entry.
    EXPECT_THAT(host.Received(), ElementsAre(StartsWith("UserDatabase by service: Brellmark, article 4711 ("),
                                             "Project by service: not a luminaire"));
}

TEST(HostStandIn, TakesLuminairesThroughItsConnectorsUntilItEnds) {
    {
        // The block ends the host before the checks below, which expect its connectors to be gone.
        RunningHost host({L"--connector=2", L"--fixed-connector=fail"});
        // The lookup by ProgID and the one by class reach different connectors: the first answers
        // with the status 2 set on the command line, the second fails.
        const CROTDispatchDriver byProgId;
        const CROTDispatchDriver byClass(deployment::kHostConnectorClass);
        ASSERT_TRUE(byProgId && byClass);

        com::Variant status;
        EXPECT_OK(byProgId.InvokeByName(L"AddLuminaireToProject2", StoredProduct(), status.Put()));
        EXPECT_EQ(status.lVal, 2);
        EXPECT_TRUE(FAILED(byClass.InvokeByName(L"AddLuminaireToProject2", StoredProduct(), status.Put())));
        // The failed call leaves no entry.
        EXPECT_THAT(host.Received(),
                    ElementsAre(StartsWith("Project by connector: Brellmark, article 4711 (")));
    }
    EXPECT_FALSE(CROTDispatchDriver(deployment::kHostConnectorClass));
    // The ProgID's registry key goes away with the host as well.
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, kHostConnectorProgId));
}

}  // namespace
}  // namespace vantrel::test
