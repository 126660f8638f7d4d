#include "communication/settings.h"

#include "com/registry_key.h"

namespace Tessfeld::Communication {

CommunicationSettings CommunicationSettings::Read() {
    const std::wstring path = LR"(Software\Tessfeld GmbH\Varn\Profile)";
    com::RegistryKey defaultUser;
    com::RegistryKey user;
    // A key that does not open holds no values.
    defaultUser.Open(HKEY_USERS, L".Default\\" + path);
    user.Create(HKEY_CURRENT_USER, path, KEY_READ);

    // The user's own value holds even when it is 0; the default user's does not.
    const auto read = [&](const wchar_t* name, Duration& setting) {
        if (const DWORD preset = defaultUser.ReadDword(name).value_or(0))
            setting = std::chrono::seconds(preset);
        if (const auto own = user.ReadDword(name)) setting = std::chrono::seconds(*own);
    };
    CommunicationSettings settings;
    read(L"AliveTimer", settings.aliveTimer);
    read(L"ConnectTimer", settings.connectTimer);
    read(L"IOTimeout", settings.ioTimeout);
    read(L"AliveTimeout", settings.aliveTimeout);
    read(L"ConnectionTimeout", settings.connectionTimeout);
    return settings;
}

const CommunicationSettings& CommunicationSettings::OfProcess() {
    static const CommunicationSettings settings = Read();
    return settings;
}

}  // namespace Tessfeld::Communication
