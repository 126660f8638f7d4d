#include "registration/manufacturer_name.h"

#include <algorithm>
#include <cwchar>

namespace vantrel {
namespace {

struct Alias {
    std::wstring_view name;
    std::wstring_view canonical;
};

constexpr Alias kAliases[] = {
    {L"SIEMENS", L"SITECO"},
    {L"ZUMTOBELSTAFF", L"ZUMTOBEL"},
    {L"STAFF", L"ZUMTOBEL"},
    {L"ZUMTOBEL STAFF", L"ZUMTOBEL"},
    {L"ZUMTOBEL LIGHTING", L"ZUMTOBEL"},
    {L"JAKOBSSON", L"THORN"},
    {L"THORN LIGHTING", L"THORN"},
    {L"THORN LIGHTING LIMITED", L"THORN"},
    {L"LUXXTRA", L"HOFFMEISTER"},
    {L"OSRAM GMBH", L"OSRAM"},
    {L"OSRAM LEUCHTEN GMBH", L"OSRAM"},
    {L"PHILIPSAEG", L"PHILIPSLEUCHTEN"},
    {L"PHILIPS AEG", L"PHILIPSLEUCHTEN"},
    {L"AEG", L"PHILIPSLEUCHTEN"},
    {L"PHILIPS LEUCHTEN", L"PHILIPSLEUCHTEN"},
    {L"LENNEPER LEUCHTEN", L"LENNEPER"},
    {L"LIGHTRONICS B.V.", L"LIGHTRONICS"},
    {L"PILUXDANPEX", L"P&D"},
    {L"PILUX & DANPEX", L"P&D"},
    {L"PILUX& DANPEX S.A.", L"P&D"},
    {L"FIBERSTAR", L"FIBERSTARS"},
    {L"SPITTLER LICHTTECHNIK", L"SPITTLER"},
    {L"SIMON LIGHTING", L"SIMONLIGHTING"},
    {L"ELEKTROSKANDIA", L"ELEKTROSKANDIA_SE"},
    {L"ELEKTROSKANDIA SE", L"ELEKTROSKANDIA_SE"},
};

}  // namespace

std::wstring NormalizeManufacturerName(std::wstring_view name) {
    const std::wstring upper = ToUpperAscii(name);
    const auto alias = std::ranges::find(kAliases, upper, &Alias::name);
    return alias == std::end(kAliases) ? upper : std::wstring(alias->canonical);
}

std::vector<std::wstring> ManufacturerSpellings(std::wstring_view canonical) {
    std::vector<std::wstring> spellings;
    if (NormalizeManufacturerName(canonical) == canonical) spellings.emplace_back(canonical);
    for (const Alias& alias : kAliases) {
        if (NormalizeManufacturerName(alias.name) == canonical) spellings.emplace_back(alias.name);
    }
    return spellings;
}

std::wstring ToUpperAscii(std::wstring_view text) {
    std::wstring upper(text);
    for (wchar_t& character : upper) {
        if (character >= L'a' && character <= L'z') character -= L'a' - L'A';
    }
    return upper;
}

long ParseNumberAfterBlank(std::wstring_view text) {
    if (const size_t blank = text.rfind(L' '); blank != text.npos) text.remove_prefix(blank + 1);
    return std::wcstol(std::wstring(text).c_str(), nullptr, 10);
}

}  // namespace vantrel
