#include "communication/communication_client.h"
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

TEST(HostStandIn, TakesLuminairesThroughTheService) {
    RunningHost host({L"--service"});
    EXPECT_FALSE(CROTDispatchDriver());
    CommunicationClient client(kLibraryClientName, deployment::kClientKey);
    ClientIds hosts;
    ASSERT_TRUE(client.HasFeature(kAcceptULD, hosts));
    ASSERT_EQ(hosts.size(), 1u);

    const auto hand = [&](ByteView data, const wchar_t* target) {
        Message message(MessageType::ULDData);
        message.AddStringLuminaire(L"Entity");
        message.AddInt(L"EntityVersion", 1);
        message.AddBinary(L"ULD", {data.begin(), data.end()});
        message.AddString(L"Target", target);
        Message reply;
        bool sent = false;
        client.Execute([&](Communicator& to) { return to.SendTo(hosts[0], message, reply); },
                       client.Timeout(), sent);
        return reply.Type();
    };
    const com::Variant stored = StoredProduct();
    const com::LockedArray<BYTE> bytes(stored.parray);
    EXPECT_EQ(hand(bytes.Elements(), L"UserDatabase"), MessageType::Acknowledgment);
    EXPECT_EQ(hand(bytes.Elements(), L"Elsewhere"), MessageType::Reject);
    EXPECT_EQ(hand(Bytes(100), L"Project"), MessageType::Reject);
    EXPECT_THAT(host.Received(), ElementsAre(StartsWith("UserDatabase by service: Brellmark, article 4711 ("),
                                             "Project by service: not a luminaire"));
}

TEST(HostStandIn, TakesLuminairesThroughItsConnectorsUntilItEnds) {
    {
        RunningHost host({L"--connector=2", L"--fixed-connector=fail"});
        const CROTDispatchDriver byProgId;
        const CROTDispatchDriver byClass(deployment::kHostConnectorClass);
        ASSERT_TRUE(byProgId && byClass);

        com::Variant status;
        EXPECT_OK(byProgId.InvokeByName(L"AddLuminaireToProject2", StoredProduct(), status.Put()));
        EXPECT_EQ(status.lVal, 2);
        EXPECT_TRUE(FAILED(byClass.InvokeByName(L"AddLuminaireToProject2", StoredProduct(), status.Put())));
        EXPECT_THAT(host.Received(),
                    ElementsAre(StartsWith("Project by connector: Brellmark, article 4711 (")));
    }
    EXPECT_FALSE(CROTDispatchDriver(deployment::kHostConnectorClass));
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, kHostConnectorProgId));
}

}  // namespace
}  // namespace vantrel::test
