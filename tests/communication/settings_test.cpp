#include "communication/settings.h"

#include "support/assertions.h"
#include "support/scoped_registry.h"

namespace Tessfeld::Communication {
namespace {

using testing::ElementsAre;

std::vector<int64_t> ReadSeconds() {
    const auto s = CommunicationSettings::Read();
    std::vector<int64_t> seconds;
    for (const auto time : {s.aliveTimer, s.connectTimer, s.ioTimeout, s.aliveTimeout, s.connectionTimeout})
        seconds.push_back(time / std::chrono::seconds(1));
    return seconds;
}

TEST(CommunicationSettings, TheUsersValueHoldsOverTheDefaultUsersAndThatOverTheBuiltInOne) {
    const std::wstring path = LR"(Software\Tessfeld GmbH\Varn\Profile)";
    const vantrel::test::ScopedRegistryKey user(HKEY_CURRENT_USER, path);
    const vantrel::test::ScopedRegistryKey defaultUser(HKEY_USERS, L".Default\\" + path);
    EXPECT_THAT(ReadSeconds(), ElementsAre(15, 3, 5, 30, 15));

    defaultUser.WriteDword(L"AliveTimer", 0);
    user.WriteString(L"AliveTimer", L"1");
    user.WriteDword(L"ConnectTimer", 0);
    defaultUser.WriteDword(L"IOTimeout", 20);
    user.WriteDword(L"IOTimeout", 10);
    defaultUser.WriteDword(L"AliveTimeout", 40);
    user.WriteDword(L"ConnectionTimeout", 0xFFFFFFFF);
    EXPECT_THAT(ReadSeconds(), ElementsAre(15, 0, 10, 40, 0xFFFFFFFF));
}

}  // namespace
}  // namespace Tessfeld::Communication
