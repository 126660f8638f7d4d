/*
 * Keeps the user-interface languages in one constant table and answers look-ups in it.
 * LanguageIsoCode goes through FindLanguage, which scans for an exact id, and falls back on the
 * row of the default language. The resource module code builds file names from the short code it
 * gets, so a code here must match a module's suffix, as de does in KVXVantrel_de.nls.
 */
#include "frame/language_table.h"

#include <algorithm>

namespace vantrel {
namespace {

// Rows are filled by position, and four of the columns are texts, so two swapped texts still
// compile. Character set, code page and web character set belong together and change together:
// Polish has EASTEUROPE_CHARSET, 1250 and windows-1250.
constexpr Language kLanguages[] = {
    {1031, L"de", L"Deutsch (Deutschland)", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {1036, L"fr", L"Français (France)", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {1040, L"it", L"Italiano (Italia)", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {1043, L"nl", L"Nederlands (Nederland)", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {2067, L"nl-be", L"Nederlands (België)", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {1053, L"sv", L"Svenska", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {2057, L"en-gb", L"English (United Kingdom)", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {1033, L"en-us", L"English (United States)", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {2070, L"pt", L"Português (Portugal)", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {1034, L"es", L"Español (España)", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {2068, L"nn-no", L"Norsk (nynorsk)", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {1044, L"no", L"Norsk (bokmål)", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {1035, L"fi", L"suomi", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {1030, L"da", L"Dansk", ANSI_CHARSET, 1252, L"Arial", L"Windows-1252"},
    {1045, L"pl", L"Polski", EASTEUROPE_CHARSET, 1250, L"Arial", L"windows-1250"},
    {1038, L"hu", L"Magyar", EASTEUROPE_CHARSET, 1250, L"Arial", L"windows-1250"},
    {1050, L"hr", L"Croatian", EASTEUROPE_CHARSET, 1250, L"Arial", L"windows-1250"},
    {1061, L"et", L"Estonian", BALTIC_CHARSET, 1257, L"Arial", L"windows-1257"},
    {1062, L"lv", L"Latvian", BALTIC_CHARSET, 1257, L"Arial", L"windows-1257"},
    {1063, L"lt", L"Lithuanian", BALTIC_CHARSET, 1257, L"Arial", L"windows-1257"},
    {1032, L"el", L"Ελληνικά", GREEK_CHARSET, 1253, L"Arial", L"windows-1253"},
    {1049, L"ru", L"Русский", RUSSIAN_CHARSET, 1251, L"Arial", L"windows-1251"},
    {1029, L"cs", L"Čeština", EASTEUROPE_CHARSET, 1250, L"Arial", L"windows-1250"},
    {1060, L"sl", L"slovenščina", EASTEUROPE_CHARSET, 1250, L"Arial", L"windows-1250"},
    {1051, L"sk", L"slovenčina", EASTEUROPE_CHARSET, 1250, L"Arial", L"windows-1250"},
    {1048, L"ro", L"Romanian", EASTEUROPE_CHARSET, 1250, L"Arial", L"windows-1250"},
    {2052, L"zh-cn", L"中文（简体）", GB2312_CHARSET, 936, L"宋体", L"gb2312"},
    {1028, L"zh-tw", L"中文（繁体）", CHINESEBIG5_CHARSET, 950, L"新細明體", L"big5"},
    {1041, L"ja", L"日本語", SHIFTJIS_CHARSET, 932, L"ＭＳ Ｐゴシック", L"shift-jis"},
    {1042, L"ko", L"\uFEFF한국어", HANGUL_CHARSET, 949, L"Arial", L"ks_c_5601-1987"},
    {1055, L"tr", L"Türkçe", TURKISH_CHARSET, 1254, L"Arial", L"windows-1254"},
};

}  // namespace

std::span<const Language> LanguageTable() noexcept {
    return kLanguages;
}

// Compares the whole id, sublanguage included: 2067 (0x0813) finds nl-be and 1043 (0x0413) finds
// nl, though both have the primary language 0x13. The pointer leads into the constant table, so
// the caller must not free it.
const Language* FindLanguage(LANGID id) noexcept {
    const auto row = std::ranges::find(kLanguages, id, &Language::id);
    return row == std::end(kLanguages) ? nullptr : row;
}

std::wstring_view LanguageIsoCode(LANGID id) noexcept {
    const Language* language = FindLanguage(id);
    // The second look-up finds its row only as long as the table keeps 2057, and its result is
    // used without a check. For 3079, which has no row, the code is en-gb.
    return (language ? language : FindLanguage(kBritishEnglish))->shortCode;
}

}  // namespace vantrel
