/*
 * Checks which registry value a host setting is read from, that the UI language is kept after its
 * first reading, and how language IDs map to their codes.
 */
#include "frame/host_settings.h"

#include "frame/language_table.h"
#include "support/assertions.h"
#include "support/scoped_registry.h"

namespace vantrel::test {
namespace {

const std::wstring kSettings = LR"(Software\Tessfeld GmbH\Orrelo 2.0\)";

TEST(HostSettings, CurrentUserComesBeforeDefaultUserBeforeFallback) {
    const ScopedRegistryKey user(HKEY_CURRENT_USER, kSettings + L"Test");
    const ScopedRegistryKey preset(HKEY_USERS, L".Default\\" + kSettings + L"Test");
    const auto read = [] { return ReadHostSettingDword(L"Size", L"Test", 7); };

    preset.WriteDword(L"Size", 0);
    // A value of the wrong type is passed over. A 0 is passed over for the default user but counts
    // for the current one, as the last reading shows.
    user.WriteString(L"Size", L"1");
    EXPECT_EQ(read(), 7u) << "neither a default user's 0 nor a text counts";
    preset.WriteDword(L"Size", 1036);
    EXPECT_EQ(read(), 1036u);
    user.WriteDword(L"Size", 0);
    EXPECT_EQ(read(), 0u);

    // Reading creates a missing key, for the current user alone.
    ReadHostSettingDword(L"Size", L"Test\\New", 7);
    EXPECT_TRUE(KeyExists(user.Get(), L"New"));
    EXPECT_FALSE(KeyExists(preset.Get(), L"New"));
}

TEST(HostSettings, UiLanguageIsReadOnce) {
    const ScopedRegistryKey global(HKEY_CURRENT_USER, kSettings + L"Global");
    global.WriteDword(L"UILanguage", 1031);
    // The first answer holds for the whole process, so nothing may have asked before this test.
    EXPECT_EQ(GetUILanguage(), 1031u);
    global.WriteDword(L"UILanguage", 1036);
    EXPECT_EQ(GetUILanguage(), 1031u);
}

TEST(LanguageTable, MatchesWholeIdsAndKeepsItsScripts) {
    EXPECT_EQ(LanguageTable().size(), 31u);
    EXPECT_EQ(LanguageIsoCode(2068), L"nn-no");
    // 3079 shares its primary language with 1031, German, yet gets the English fallback.
    EXPECT_EQ(LanguageIsoCode(3079), L"en-gb");
    EXPECT_EQ(LanguageIsoCode(0), L"en-gb");
    EXPECT_EQ(FindLanguage(1042)->nativeName, L"\xFEFF\xD55C\xAD6D\xC5B4");
    EXPECT_EQ(FindLanguage(1041)->fontFace, L"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF");
}

}  // namespace
}  // namespace vantrel::test
