#include "registration/manufacturer_packages.h"

#include "com/result.h"
#include "frame/host_settings.h"
#include "registration/manufacturer_info.h"
#include "storage/package_url.h"
#include "support/assertions.h"
#include "support/manufacturer_packages.h"
#include "support/objects.h"
#include "support/sample_product.h"

namespace vantrel::test {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::Pair;

std::vector<std::wstring> ValidNames() {
    std::vector<std::wstring> names;
    CManufInfoEnumHelper manufacturers;
    for (std::wstring name; manufacturers.Next(name);) names.push_back(name);
    return names;
}

// The logo's width in pixels, or the failure.
long LogoWidth(const std::wstring& name,
               HRESULT (*load)(IStorage*, ComPtr<IPicture>&) = LoadManufacturerLogo) {
    ComPtr<IStorage> root;
    ComPtr<IStorage> manufacturer;
    Require(OpenManufacturerStorage(name, root, manufacturer));
    ComPtr<IPicture> logo;
    RETURN_IF_FAILED(load(manufacturer.Get(), logo));
    BITMAP bitmap{};
    GetObjectW(reinterpret_cast<HBITMAP>(Get(logo, &IPicture::get_Handle)), sizeof bitmap, &bitmap);
    return bitmap.bmWidth;
}

TEST(ManufacturerPackages, TheValidListIsTriedUntilItOpensAndThenKept) {
    EXPECT_EQ(GetManufsPackagePath(), BinaryPath(L"Manufs.opk"));
    const ManufacturerPackages packages;
    EXPECT_THAT(ValidNames(), ElementsAre());
    packages.ListAsValid({L"Lumora"}, L"not ours");
    EXPECT_THAT(ValidNames(), ElementsAre());

    packages.ListAsValid({L"Zeta", L"alpha", L"Betalux"});
    ASSERT_NE(StgIsStorageFile(packages.ListPath().c_str()), S_OK) << "it is encrypted";
    EXPECT_THAT(ValidNames(), ElementsAre(L"BETALUX", L"ZETA", L"ALPHA"));
    EXPECT_EQ(CManufInfoEnumHelper().Root(), nullptr);

    packages.ListAsValid({L"Lumora"}, {});
    packages.Describe(L"ZETA", {.dataType = 2});
    EXPECT_EQ(LoadValidManufs(), L"BETALUX\nZETA\nALPHA\n");
    EXPECT_NE(CManufInfoEnumHelper().Root(), nullptr);
}

TEST(ManufacturerPackages, SettingsComeFromOneLanguageOnly) {
    const ManufacturerPackages packages;
    ComPtr<IStorage> root;
    ComPtr<IStorage> manufacturer;
    EXPECT_HR(OpenManufacturerStorage(L"LUMORA", root, manufacturer), STG_E_FILENOTFOUND);

    packages.Describe(L"LUMORA", {.displayName = "Lumora Lighting", .dataType = 3});
    packages.Describe(L"LUMORA", {.language = L"1031", .displayName = "Lumora Gl\u00FChlampen"});
    packages.Describe(L"LUMORA", {.language = L"1036", .startPage = "Bonjour"});
    packages.AddStream(L"P&D/Default/Config.txt", " Size=1\r\nSize=x=2 \r\n\r\nDisplayName=Late");

    EXPECT_EQ(GetManufacturerDisplayName(L"Lumora", 1031), L"Lumora Gl\u00FChlampen");
    EXPECT_EQ(GetManufacturerDisplayName(L"Lumora", 1036), L"Lumora Lighting");
    EXPECT_EQ(GetManufacturerDisplayName(L"Nobody", 1031), L"Nobody");
    EXPECT_EQ(GetConfigLong(GetManufacturerConfigByName(L"Lumora", 1031), L"PlugInDataType"), std::nullopt);
    EXPECT_EQ(GetConfigLong(GetManufacturerConfigByName(L"Lumora", 2057), L"PlugInDataType"), 3);
    EXPECT_THAT(GetManufacturerConfigByName(L"PiluxDanpex", 2057), ElementsAre(Pair(L"Size", L"x=2")));
    EXPECT_HR(OpenManufacturerStorage(L"NOBODY", root, manufacturer), 0x800704DC);
}

TEST(ManufacturerPackages, TheFirstLogoThatLoadsIsTaken) {
    constexpr auto kOnePixelGif =
        "GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;"sv;
    const std::wstring language = std::to_wstring(GetUILanguage());
    const ManufacturerPackages packages;
    packages.Describe(L"LOCAL", {.logoSize = 8});
    packages.Describe(L"LOCAL", {.language = language, .logoSize = 16});
    packages.Describe(L"SHARED", {.logoSize = 8});
    packages.Describe(L"SHARED", {.language = language, .dataType = 2});
    packages.AddStream(L"SHARED/Logo/16.bmp", SolidBitmap(32, 16, 0));
    packages.AddStream(L"GIF/Default/Logo/16.bmp", "This is no picture.");
    packages.AddStream(L"GIF/Default/Logo/16.gif", kOnePixelGif);
    // A picture's format is told by its bytes, so bitmaps do for the order of the names.
    packages.AddStream(L"JPG/Default/Logo/16.wmf", SolidBitmap(8, 8, 0));
    packages.AddStream(L"JPG/Default/Logo/16.jpg", SolidBitmap(4, 4, 0));
    packages.AddStream(L"WMF/Default/Logo/16.wmf", SolidBitmap(8, 8, 0));
    packages.AddStream(L"OTHER/Default/Logo/32.bmp", SolidBitmap(32, 32, 0));
    packages.AddStream(L"BARE/Logo/16.bmp", SolidBitmap(16, 16, 0));

    EXPECT_EQ(LogoWidth(L"LOCAL", LoadManufacturerLogoBitmap), 16);
    EXPECT_EQ(LogoWidth(L"SHARED"), 32);
    EXPECT_HR(LogoWidth(L"SHARED", LoadManufacturerLogoBitmap), E_FAIL);
    EXPECT_EQ(LogoWidth(L"GIF"), 1);
    EXPECT_EQ(LogoWidth(L"JPG"), 4);
    EXPECT_EQ(LogoWidth(L"WMF"), 8);
    EXPECT_HR(LogoWidth(L"OTHER"), E_FAIL);
    EXPECT_HR(LogoWidth(L"BARE"), STG_E_FILENOTFOUND) << "it has no language at all";
}

TEST(ManufacturerPackages, TheStartPageFallsBackToTheDefaultOne) {
    const std::wstring language = std::to_wstring(GetUILanguage());
    const ManufacturerPackages packages;
    const std::wstring url = MakePackageUrl(L"", packages.InfosPath(), L"Lumora/");

    packages.Describe(L"LUMORA", {.language = language, .dataType = 2});
    EXPECT_EQ(GetManufacturerInfoPageURL(L"Lumora"), url + L"Default/default.htm");
    packages.Describe(L"LUMORA", {.language = language, .startPage = "Hello"});
    EXPECT_EQ(GetManufacturerInfoPageURL(L"Lumora"), url + language + L"/default.htm");
}

}  // namespace
}  // namespace vantrel::test
