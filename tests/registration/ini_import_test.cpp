#include "registration/ini_path.h"
#include "support/assertions.h"
#include "support/objects.h"
#include "support/process.h"
#include "support/registered_manufacturer.h"

namespace vantrel::test {
namespace {

using I = IPlugInRegistrator2;

TEST(IniImport, ResolvesPathsByTheirKind) {
    using enum IniPathKind;
    const std::wstring blank = LR"(C:\My Lights)";
    const std::wstring deep = L"C:\\" + std::wstring(250, L'd');
    const struct {
        std::wstring text, folder, protocol;
        IniPathKind kind;
        std::wstring resolved;
    } cases[] = {
        {L"", blank, L"orrelo", kPage, L""},
        {L"http://lumora.example/a b", blank, L"orrelo", kCommand, L"http://lumora.example/a b"},
        {LR"(..\lvk)", blank, L"", kPlain, LR"(C:\lvk)"},
        {LR"(D:\a\..\b)", blank, L"", kPlain, LR"(D:\a\..\b)"},
        {L"new range.mdb", blank, L"", kPlain, LR"(C:\My Lights\new range.mdb)"},
        {LR"("new range.mdb")", blank, L"", kPlain, LR"(C:\My Lights\new range.mdb)"},
        {L"catalogue.mdb", deep, L"", kPlain, deep + L"\\catalogue.mdb"},
        {L"start.htm", blank, L"orrelo://x", kPage, LR"(orrelo://C:\My Lights\start.htm)"},
        {L"start.htm  top ", blank, L"", kPage, LR"("C:\My Lights\start.htm" top)"},
        {L"run.exe", LR"(C:\Lights)", L"", kCommand, LR"(C:\Lights\run.exe)"},
        {L"run.exe", blank, L"", kCommand, LR"("C:\My Lights\run.exe")"},
        {LR"("my tool.exe" /s)", LR"(C:\Lights)", L"", kCommand, LR"("C:\Lights\my tool.exe" /s)"},
        {LR"("my tool.exe)", LR"(C:\Lights)", L"", kCommand, LR"("C:\Lights\my tool.exe")"},
    };
    for (const auto& [text, folder, protocol, kind, resolved] : cases)
        EXPECT_EQ(ResolveIniPath(text, folder, protocol, kind), resolved);
}

TEST(IniImport, RefusesAnIncompleteCommonSection) {
    const ScratchFolder folder;
    const auto registrator = Create<I>(CLSID_PlugInRegistrator);
    EXPECT_HR(registrator->LoadFromIniFile(B(folder / L"missing.ini")), E_INVALIDARG);
    EXPECT_HR(registrator->LoadFromIniFile(nullptr), E_INVALIDARG);

    int number = 0;
    for (const std::string lines :
         {"PlugInType=2", "Manufacturer=Lumora\nPlugInType=2\nTimeStamp=2024-01-31",
          "Manufacturer=Lumora\nPlugInType=2\nTimeStamp=0", "Manufacturer=Lumora"}) {
        const std::wstring ini = folder.Write(std::to_wstring(++number) + L".ini", "[Common]\n" + lines);
        EXPECT_HR(registrator->LoadFromIniFile(B(ini)), E_INVALIDARG) << lines;
    }
    EXPECT_EQ(Get(registrator, &I::get_TimeStamp), 0x20000101) << "read before the type was missed";
}

TEST(IniImport, AddsEachSectionToItsValue) {
    const ScratchFolder folder;
    const std::wstring home = folder / L"My Lights";
    const std::wstring ini = folder.Write(L"My Lights\\plugin.ini", R"([common]
Manufacturer=Lumora
TimeStamp=20240131
PlugInType=4
PlugInDataType=2
[HTML]
DEFAULT=start.htm
protocol=orrelo
[Executable]
1031=run.exe /de
[LVK]
49=old
49de=light curves
Default=lvk
0=ignored
Other=ignored
33
[Pictures]
Default=our pictures
[Macros]
Default=3d models
[DBName]
Default=new range.mdb
[XSL]
Default=style sheets
)");
    const auto registrator = Create<I>(CLSID_PlugInRegistrator);
    ASSERT_OK(registrator->put_DBName(1, B(L"D:\\kept.mdb")));
    ASSERT_OK(registrator->LoadFromIniFile(B(ini)));

    EXPECT_EQ(Get(registrator, &I::get_TimeStamp), 0x20240131);
    EXPECT_EQ(Get(registrator, &I::get_PlugInType), PLUGINTYPE_EXECUTABLE);
    EXPECT_EQ(Get(registrator, &I::get_PlugInDataType), PDT_LAMPPLUGIN);
    EXPECT_EQ(Get(registrator, &I::get_DefaultHTML), L"orrelo://" + home + L"\\start.htm");
    EXPECT_EQ(Get(registrator, &I::get_DefaultExecutable), L"");
    EXPECT_EQ(Get(registrator, &I::get_Executable, 1031), L'"' + home + L"\\run.exe\" /de");
    EXPECT_EQ(Get(registrator, &I::get_LVKPath, 49), home + L"\\light curves");
    EXPECT_EQ(Get(registrator, &I::get_LVKPath, 33), home + L"\\lvk");
    EXPECT_EQ(Get(registrator, &I::get_DefaultPicturePath), home + L"\\our pictures");
    EXPECT_EQ(Get(registrator, &I::get_DefaultMacroPath), home + L"\\3d models");
    EXPECT_EQ(Get(registrator, &I::get_DefaultDBName), home + L"\\new range.mdb");
    EXPECT_EQ(Get(registrator, &I::get_DBName, 1), L"D:\\kept.mdb");
    EXPECT_EQ(Get(registrator, &I::get_DefaultXSLPath), home + L"\\style sheets");
}

TEST(IniImport, AnInstallerScriptImportsRegistersLoadsAndUnregisters) {
    const ScopedPlugIn plugIn(L"Lumora");
    const ScratchFolder folder;
    const std::wstring ini = folder.Write(L"plugin.ini", R"([Common]
Manufacturer=Lumora
PlugInType=2
[HTML]
Default=http://lumora.example/en
1031=http://lumora.example/de
)");
    EXPECT_EQ(RunVbScript(R"(
        Set installer = CreateObject("Orrelo20.PlugInRegistrator")
        installer.LoadFromIniFile WScript.Arguments(0)
        installer.DBName(49) = "D:\de.mdb"
        installer.RegisterHTMLPlugIn "Lumora"

        Set host = CreateObject("Orrelo20.PlugInRegistrator")
        host.LoadRegistrationData "Lumora"
        WScript.Echo host.PlugInType, host.HTML(1031), host.HTML(1036), host.DBName(49)
        installer.UnregisterPlugIn "Lumora"
        host.LoadRegistrationData "Lumora"
        WScript.Echo host.PlugInType & "[" & host.HTML(1031) & "]"
    )",
                          {ini}),
              "2 http://lumora.example/de http://lumora.example/en D:\\de.mdb\n0[]\n");
}

}  // namespace
}  // namespace vantrel::test
