// The list of lamp plug-ins, and starting each kind of them.

#include <windows.h>

#include <commctrl.h>

#include <fmt/xchar.h>

#include "plugins/program_plug_in.h"
#include "plugins/selector_test.h"
#include "standins/mshtml/probe.h"
#include "storage/package_url.h"
#include "support/manufacturer_packages.h"
#include "support/pixels.h"
#include "support/waiting.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr HRESULT kNotRegistered = com::FromWin32(ERROR_FILE_NOT_FOUND);

class LampPlugInList : public SelectorTest {
protected:
    LampPlugInList() {
        packages_.Describe(L"ASTREL",
                           {.displayName = "Astrel", .dataType = 6, .logoSize = 32, .startPage = "<p>"});
        packages_.Describe(L"BRELLMARK", {.displayName = "Brellmark", .dataType = 1, .logoSize = 16});
        packages_.Describe(L"KORVAN", {.dataType = 2, .logoSize = 16, .logoColour = kMagenta});
        packages_.Describe(L"LUMORA",
                           {.displayName = "Lumora", .dataType = 3, .logoSize = 16, .logoColour = kRed});
        packages_.Describe(L"LUMORA", {.language = L"1031", .displayName = "Lumora Lampen", .dataType = 3});
        packages_.Describe(L"NOTVALID", {.dataType = 2});
        packages_.ListAsValid({L"LUMORA", L"KORVAN", L"FELDRIN", L"BRELLMARK", L"ASTREL"});
    }

    std::vector<ComPtr<ILampPlugInInfo>> Entries() const {
        return Items<ILampPlugInInfo>(Get(selector_, &ILampPlugInSelector::get_LampPlugIns));
    }

    static std::wstring Describe(const ComPtr<ILampPlugInInfo>& entry) {
        return fmt::format(L"{}, '{}', installed {}, logo {}", Get(entry, &ILampPlugInInfo::get_Name),
                           Get(entry, &ILampPlugInInfo::get_DisplayName),
                           Get(entry, &ILampPlugInInfo::get_Installed),
                           Get(entry, &ILampPlugInInfo::get_IconIndex));
    }

    HIMAGELIST Logos() const {
        return reinterpret_cast<HIMAGELIST>(INT_PTR(Get(selector_, &ILampPlugInSelector::get_ImageList)));
    }

    size_t PixelsOfLogo(int index, COLORREF colour) const {
        const auto draw = [&](HDC dc) { EXPECT_TRUE(ImageList_Draw(Logos(), index, dc, 0, 0, ILD_NORMAL)); };
        return Pixels::Drawn({16, 16}, kWhite, draw).Count(colour);
    }

    std::wstring UrlOf(const std::wstring& manufacturer) const {
        const auto page = Get(selector_, &ILampPlugInSelector::CreateLampPlugIn, B(manufacturer));
        return Get(As<IHTMLPropertyPage>(page), &IHTMLPropertyPage::get_URL);
    }

    HRESULT TryToCreate(const std::wstring& manufacturer) const {
        ComPtr<IUnknown> page;
        const HRESULT result = selector_->CreateLampPlugIn(B(manufacturer), &page);
        EXPECT_EQ(page.Get(), nullptr);
        return result;
    }

    const ManufacturerPackages packages_;
    const ComPtr<HostObject> context_ = com::Make<HostObject>();
};

TEST_F(LampPlugInList, HasTheValidManufacturersWithLampsInTheLanguageOfTheFirstInit) {
    const ScopedPlugIn korvan(L"KORVAN", PDT_LAMPPLUGIN);
    ASSERT_OK(korvan.NewRegistrator()->RegisterNotInstalledPlugIn(B(korvan.Name())));
    EXPECT_EQ(Logos(), nullptr);

    ASSERT_OK(selector_->Init(context_.Get(), 1031));
    ASSERT_OK(selector_->Init(context_.Get(), 2057));
    EXPECT_EQ(Get(selector_, &ILampPlugInSelector::get_Language), 2057);
    EXPECT_THAT(Entries(),
                ElementsAre(testing::ResultOf(Describe, L"ASTREL, 'Astrel', installed 0, logo -1"),
                            testing::ResultOf(Describe, L"KORVAN, '', installed 0, logo 0"),
                            testing::ResultOf(Describe, L"LUMORA, 'Lumora Lampen', installed 1, logo 1")));
    EXPECT_EQ(ImageList_GetImageCount(Logos()), 2);
    EXPECT_EQ(PixelsOfLogo(0, kWhite), 256u);  // magenta lets the background through
    EXPECT_EQ(PixelsOfLogo(1, kRed), 256u);
}

TEST_F(LampPlugInList, AnEntryShowsItsPlugInForAsLongAsTheSelectorLives) {
    plugIn_.title.clear();
    plugIn_.ownMessageQueue = true;
    plugIn_.keepsSelector = false;
    const auto collection = Get(selector_, &ILampPlugInSelector::get_LampPlugIns);
    const auto entry = Entries().back();
    ASSERT_OK(selector_->Init(context_.Get(), 1031));

    ASSERT_OK(entry->ShowLampPlugIn(0, 1));
    EXPECT_EQ(TextOf(GetParent(plugIn_.window)), L"Lumora Lampen");
    EXPECT_EQ(Get(selector_, &ILampPlugInSelector::get_StartedFromLampPlugInTree), 1);

    events_->onEvent = [&](DISPID) { EXPECT_HR(entry->ShowLampPlugIn(0, 1), E_FAIL); };
    selector_.Reset();
    EXPECT_THAT(events_->Take(), ElementsAre(kWindowClosed));
    EXPECT_HR(entry->ShowLampPlugIn(0, 1), E_FAIL);
    EXPECT_EQ(Describe(Items<ILampPlugInInfo>(collection).back()), L"LUMORA, 'Lumora', installed 1, logo 1");
}

TEST_F(LampPlugInList, OnlyAListedManufacturerHasAStartPageWithoutARegistration) {
    LoadMshtmlStandIn();
    const std::wstring startPage = MakePackageUrl(L"", packages_.InfosPath(), L"ASTREL/Default/default.htm");
    EXPECT_EQ(UrlOf(L"ASTREL"), startPage);
    for (const wchar_t* name : {L"BRELLMARK", L"NOTVALID", L"NOBODY"})
        EXPECT_HR(TryToCreate(name), kNotRegistered);

    const Step lookAndClose = [&] {
        const HWND page = GetWindow(FindWindowW(nullptr, L"Astrel"), GW_CHILD);
        EXPECT_THAT(TextOf(page), testing::EndsWith(L"default.htm"));
        const ComPtr<IHTMLDialog> dialog = mshtml_standin::DialogOf(page);
        ASSERT_TRUE(dialog);
        EXPECT_OK(com::CallMethod(Get(dialog, &IHTMLDialog::get_returnValue).pdispVal, L"CloseWindow"));
    };
    EXPECT_OK(DuringLoop([&] { return Entries().front()->ShowLampPlugIn(0, 0); }, {lookAndClose}));
    EXPECT_THAT(events_->Take(), ElementsAre(kWindowClosed));
}

TEST_F(LampPlugInList, AnHtmlPlugInHasThePageOfTheSelectorsLanguage) {
    LoadMshtmlStandIn();
    const ScopedPlugIn korvan(L"KORVAN", PDT_LAMPPLUGIN);
    const auto registrator = korvan.NewRegistrator();
    ASSERT_OK(registrator->put_DefaultHTML(B(L"file:///C:/korvan/start.htm")));
    ASSERT_OK(registrator->put_HTML(1031, B(L"file:///C:/korvan/de.htm")));
    ASSERT_OK(registrator->RegisterHTMLPlugIn(B(korvan.Name())));

    EXPECT_EQ(UrlOf(L"Korvan"), L"file:///C:/korvan/start.htm");
    ASSERT_OK(selector_->Init(context_.Get(), 1031));
    EXPECT_EQ(UrlOf(L"Korvan"), L"file:///C:/korvan/de.htm");

    com::RegistryKey pages;
    ASSERT_OK(pages.Create(HKEY_CLASSES_ROOT, korvan.Key() + L"\\HTML"));
    ASSERT_OK(pages.WriteString(L"1031", L""));
    EXPECT_HR(TryToCreate(L"Korvan"), E_FAIL);
}

TEST_F(LampPlugInList, AProgramIsStartedWithoutArgumentsAndWithoutADialog) {
    const com::Handle started(CreateEventW(nullptr, TRUE, FALSE, kProgramPlugInStarted));
    const ScopedPlugIn korvan(L"KORVAN", PDT_LAMPPLUGIN);
    for (const wchar_t* program : {L"missing.exe", L"program_plug_in.exe"}) {
        const auto registrator = korvan.NewRegistrator();
        ASSERT_OK(registrator->put_DefaultExecutable(B(L'"' + BinaryPath(program) + L"\" /argument")));
        ASSERT_OK(registrator->RegisterExecutablePlugIn(B(korvan.Name())));
        EXPECT_OK(selector_->ShowLampPlugIn(B(korvan.Name()), 0, 0));
    }
    EXPECT_TRUE(WaitUntil([&] { return WaitForSingleObject(started.Get(), 0) == WAIT_OBJECT_0; }));
    EXPECT_OK(selector_->CloseWindow());
    EXPECT_THAT(events_->Take(), IsEmpty());
}

TEST_F(LampPlugInList, CreatingFailsWithoutANameOrAClass) {
    EXPECT_HR(TryToCreate(L""), E_INVALIDARG);
    EXPECT_HR(selector_->CreateLampPlugIn(nullptr, nullptr), E_INVALIDARG);
    EXPECT_HR(selector_->CreateLampPlugIn(B(L"LUMORA"), nullptr), E_POINTER);

    com::RegistryKey treatAs;
    ASSERT_OK(treatAs.Create(HKEY_CLASSES_ROOT, plugIn_.ClassKey() + L"\\TreatAs"));
    ASSERT_OK(treatAs.WriteString(nullptr, L"{1C7D94A0-55E3-4B08-A6F1-0D3E92B7C845}"));
    EXPECT_HR(TryToCreate(plugIn_.Name()), REGDB_E_CLASSNOTREG);
}

}  // namespace
}  // namespace vantrel::test
