#include "support/running_host.h"
#include "support/waiting.h"
#include "tests/luminaire/exchange/creator_test.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class HandOver : public CreatorTest {
protected:
    HandOver() { Hold(7); }

    long ToProject() const { return Get(creator_, &IULDCreator::SendToProject); }
    long ToUserDatabase() const { return Get(creator_, &IULDCreator::SendToUserDatabase); }
};

TEST_F(HandOver, TheServiceComesBeforeTheConnectors) {
    RunningHost host({L"--service", L"--connector=2"});
    // On a busy machine the first attempt may give up before the connection stands.
    ASSERT_TRUE(WaitUntil([&] { return ToProject() == 1; }));
    const size_t before = host.Received().size();

    Hold(8);
    EXPECT_EQ(ToProject(), 1);
    EXPECT_EQ(ToUserDatabase(), 1);
    const std::vector<std::string> lines = host.Received();
    EXPECT_THAT(std::vector(lines.begin() + before, lines.end()),
                ElementsAre(StartsWith("Project by service: Brellmark, article 8"),
                            StartsWith("UserDatabase by service: Brellmark, article 8")));
}

TEST_F(HandOver, WithoutTheServiceEveryConnectorGetsTheLuminaire) {
    const UnreachableComService noService;
    EXPECT_HR(creator_->SendToProject(nullptr), E_POINTER);
    EXPECT_EQ(ToProject(), 5);

    RunningHost host({L"--connector=2", L"--fixed-connector=3"});
    EXPECT_EQ(ToProject(), 2);
    EXPECT_EQ(ToUserDatabase(), 2);
    EXPECT_THAT(host.Received(), ElementsAre(StartsWith("Project by connector: Brellmark, article 7"),
                                             StartsWith("Project by fixed connector: Brellmark, article 7"),
                                             StartsWith("UserDatabase by connector"),
                                             StartsWith("UserDatabase by fixed connector")));
}

TEST_F(HandOver, TheConnectorsAnswersMakeOneStatus) {
    StartComService();  // which knows nobody who accepts luminaires
    const std::pair<std::vector<std::wstring>, long> cases[] = {
        {{L"--connector=3", L"--fixed-connector=fail"}, 3},
        {{L"--connector=0", L"--fixed-connector=9"}, 9},
        {{L"--connector=0", L"--fixed-connector=fail"}, 5},
        {{L"--connector=4"}, 5},
        {{L"--connector=fail", L"--fixed-connector=2"}, 2},
        {{L"--connector=fail", L"--fixed-connector=fail"}, 4},
        {{L"--connector=fail"}, 5},
        {{L"--fixed-connector=fail"}, 5},
    };
    for (const auto& [connectors, status] : cases) {
        const RunningHost host(connectors);
        EXPECT_EQ(ToProject(), status) << testing::PrintToString(connectors);
    }
}

}  // namespace
}  // namespace vantrel::test
