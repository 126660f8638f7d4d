#include "com/result.h"
#include "frame/host_settings.h"
#include "registration/host_directory.h"
#include "registration/plug_in_registrator_base.h"
#include "support/assertions.h"
#include "support/objects.h"
#include "support/registered_manufacturer.h"
#include "support/scoped_registry.h"

namespace vantrel::test {
namespace {

using I = IPlugInRegistrator2;

constexpr HRESULT kNotFound = com::FromWin32(ERROR_FILE_NOT_FOUND);
const std::wstring kHostDirectories = LR"(Software\Tessfeld GmbH\Orrelo 2.0\Directories)";

com::RegistryKey Subkey(const ScopedPlugIn& plugIn, const std::wstring& name) {
    com::RegistryKey key;
    Require(key.Create(HKEY_CLASSES_ROOT, plugIn.Key() + L'\\' + name));
    return key;
}

TEST(Loading, ReadsLocalizedValuesOfAnyLengthByTheirLeadingDigits) {
    const ScopedPlugIn plugIn(L"Lumora");
    const std::wstring longText(5000, L'x');
    const auto html = Subkey(plugIn, L"HTML");
    html.WriteString(L"1029", longText);
    html.WriteString(L"1031de", L"orrelo://C:/de.htm");
    html.WriteString(L"1033", L"");
    html.WriteDword(L"1036", 7);
    html.WriteString(L"other", L"default.htm");

    CPlugInRegistratorBase record;
    ASSERT_OK(record.LoadRegistrationData(L"Lumora"));
    EXPECT_EQ(record.HTML.Get(1029), longText);
    EXPECT_EQ(record.HTML.Get(1031), L"orrelo://C:/de.htm");
    EXPECT_EQ(record.HTML.Get(1033), L"");
    EXPECT_EQ(record.HTML.Get(1036), L"default.htm");
    EXPECT_EQ(record.HTML.Protocol, L"orrelo");
}

TEST(Loading, ReportsWhatAKeyLacks) {
    const ScopedPlugIn plugIn(L"Lumora");
    const auto registrator = plugIn.NewRegistrator();
    const auto load = [&] { return registrator->LoadRegistrationData(B(L"Lumora")); };

    EXPECT_HR(load(), kNotFound);
    Subkey(plugIn, L"TimeStamp");
    EXPECT_HR(load(), kNotFound) << "a plug-in that is not installed needs its page";
    Subkey(plugIn, L"Installed").WriteString(L"PlugInType", L"4");
    EXPECT_HR(load(), com::FromWin32(ERROR_INVALID_DATA));
    Subkey(plugIn, L"Installed").WriteDword(L"PlugInType", PLUGINTYPE_EXECUTABLE);
    Subkey(plugIn, L"Executable");
    EXPECT_HR(load(), kNotFound) << "no time stamp";
    Subkey(plugIn, L"TimeStamp").WriteDword(L"TimeStamp", 1);
    EXPECT_OK(load()) << "directories are optional";

    EXPECT_OK(registrator->LoadRegistrationData(B(L"Orrelo20.PlugIn:Lumora")));
    EXPECT_HR(registrator->LoadRegistrationData(B(L"orrelo20.plugin:Lumora")), kNotFound);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, (plugIn.Key() + L"\\Executable").c_str());
    EXPECT_HR(load(), kNotFound);
}

TEST(Loading, StartsAfreshAndReadsLessOfALampPlugIn) {
    const RegisteredManufacturer luminaires(L"Lumora");
    const RegisteredManufacturer lamps(L"Lumora", PDT_LAMPPLUGIN);
    luminaires.AddCountry(49);
    Subkey(lamps, L"Installed").WriteDword(L"PlugInType", LAMP_PLUGINTYPE_EXECUTABLE);

    CPlugInRegistratorBase record;
    ASSERT_OK(record.LoadRegistrationData(L"Lumora"));
    EXPECT_EQ(record.DBName.Get(49), luminaires.DatabasePath(49));
    EXPECT_EQ(record.Macros.Get(1), luminaires.MacroFolder());

    ASSERT_OK(record.LoadLampPlugInRegistrationData(record.Manufacturer));
    EXPECT_EQ(record.PlugInDataType, PDT_LAMPPLUGIN);
    EXPECT_EQ(record.DBName.Get(49), lamps.DatabasePath());
    EXPECT_EQ(record.LVK.GetDefault(), lamps.LvkFolder());
    EXPECT_EQ(record.Pictures.GetDefault(), lamps.PictureFolder());
    EXPECT_TRUE(record.Macros.IsEmpty() && record.HTML.IsEmpty());
}

TEST(Loading, TheUserDatabaseIsBuiltIn) {
    const ScopedRegistryKey directories(HKEY_CURRENT_USER, kHostDirectories);
    const auto registrator = Create<I>(CLSID_PlugInRegistrator);
    EXPECT_HR(registrator->LoadRegistrationData(B(L"Use")), kNotFound);
    EXPECT_HR(registrator->LoadLampPlugInRegistrationData(B(L"User")), kNotFound);
    ASSERT_OK(registrator->LoadRegistrationData(B(L"UserDatabase")));
    EXPECT_EQ(Get(registrator, &I::get_DefaultDBName),
              LR"(C:\ProgramData\Orrelo\UserDatabase\UserDatabase.mdb)");

    directories.WriteString(L"UserDatabase", L"D:\\Own\\");
    ASSERT_OK(registrator->LoadRegistrationData(B(L"uSER")));
    EXPECT_EQ(Get(registrator, &I::get_DBName, 49), LR"(D:\Own\UserDatabase.mdb)");
    EXPECT_EQ(Get(registrator, &I::get_TimeStamp), 0x20000101);
    EXPECT_EQ(Get(registrator, &I::get_PlugInType), PLUGINTYPE_HTML);
    EXPECT_EQ(Get(registrator, &I::get_HTML, 1031), L"orrelo://D:/Own/Bin.opk!/1031.htm");
    EXPECT_EQ(Get(registrator, &I::get_HTML, 2068), L"orrelo://D:/Own/Bin.opk!/2057.htm");
}

TEST(Loading, FindsALampPlugInsProgramForTheUiLanguage) {
    const ScopedPlugIn plugIn(L"Lumora", PDT_LAMPPLUGIN);
    const ScratchFolder folder;
    const std::wstring program = folder.Write(L"My Lamps\\run.exe", "");
    EXPECT_EQ(GetLampPlugInExecutable(L"Lumora"), std::nullopt);

    const auto key = Subkey(plugIn, L"Executable");
    key.WriteString(nullptr, L'"' + program + L"\" /all");
    EXPECT_EQ(GetLampPlugInExecutable(L"Lumora"), program);
    key.WriteString(std::to_wstring(GetUILanguage()).c_str(), folder / L"missing.exe");
    EXPECT_EQ(GetLampPlugInExecutable(L"Lumora"), std::nullopt);
}

TEST(HostDirectory, CurrentUserComesBeforeDefaultUserBeforeFallback) {
    const ScopedRegistryKey user(HKEY_CURRENT_USER, kHostDirectories);
    const ScopedRegistryKey preset(HKEY_USERS, L".Default\\" + kHostDirectories);
    const auto read = [] { return GetHostDirectory(L"Test", L"fallback"); };

    preset.WriteString(L"Test", L"");
    EXPECT_EQ(read(), L"fallback");
    preset.WriteString(L"Test", L"preset");
    EXPECT_EQ(read(), L"preset");
    user.WriteString(L"Test", L"");
    EXPECT_EQ(read(), L"");
}

}  // namespace
}  // namespace vantrel::test
