#include "registration/manufacturer_info.h"

#include <olectl.h>

#include <fmt/xchar.h>

#include "com/control/window.h"
#include "com/result.h"
#include "frame/host_settings.h"
#include "registration/manufacturer_name.h"
#include "registration/manufacturer_packages.h"
#include "storage/package.h"
#include "storage/package_archive.h"
#include "storage/package_url.h"
#include "storage/text_file.h"

namespace vantrel {
namespace {

constexpr bool kReadOnly = true;
constexpr wchar_t kDefaultLanguage[] = L"Default";

SettingsMap ReadSettings(IStream* stream) {
    CConfigFile file;
    file.LoadFromStream(stream);
    SettingsMap settings;
    for (std::wstring line; file.ReadLine(line);) {
        TrimLeftWhitespace(line);
        TrimRightWhitespace(line);
        std::wstring key;
        std::wstring value;
        if (!SplitKeyValue(line, key, value)) break;
        settings[key] = value;
    }
    return settings;
}

}  // namespace

SettingsMap GetManufacturerConfig(IStorage* manufacturer, LANGID language) {
    for (const std::wstring& name : {std::to_wstring(language), std::wstring(kDefaultLanguage)}) {
        ComPtr<IStorage> storage;
        ComPtr<IStream> stream;
        if (SUCCEEDED(OpenSubStorage(name, manufacturer, storage, kReadOnly)) &&
            SUCCEEDED(OpenStorageStream(L"Config.txt", storage.Get(), stream, kReadOnly))) {
            return ReadSettings(stream.Get());
        }
    }
    return {};
}

SettingsMap GetManufacturerConfigByName(const std::wstring& name, LANGID language) {
    ComPtr<IStorage> root;
    ComPtr<IStorage> manufacturer;
    if (FAILED(OpenManufacturerStorage(NormalizeManufacturerName(name), root, manufacturer))) return {};
    return GetManufacturerConfig(manufacturer.Get(), language);
}

std::wstring GetManufacturerDisplayName(const std::wstring& name, LANGID language) {
    const std::wstring displayName =
        LookupStringMap(GetManufacturerConfigByName(name, language), L"DisplayName");
    return displayName.empty() ? name : displayName;
}

HRESULT LoadManufacturerLogo(IStorage* manufacturer, ComPtr<IPicture>& logo) {
    ComPtr<IStorage> language;
    if (FAILED(OpenSubStorage(std::to_wstring(GetUILanguage()), manufacturer, language, kReadOnly)))
        RETURN_IF_FAILED(OpenSubStorage(kDefaultLanguage, manufacturer, language, kReadOnly));
    ComPtr<IStorage> logos;
    if (FAILED(OpenSubStorage(L"Logo", language.Get(), logos, kReadOnly)))
        RETURN_IF_FAILED(OpenSubStorage(L"Logo", manufacturer, logos, kReadOnly));

    for (const wchar_t* extension : {L".bmp", L".gif", L".jpg", L".wmf"}) {
        ComPtr<IStream> stream;
        if (SUCCEEDED(
                OpenStorageStream(std::to_wstring(kLogoSize) + extension, logos.Get(), stream, kReadOnly)) &&
            SUCCEEDED(OleLoadPicture(stream.Get(), 0, FALSE, IID_PPV_ARGS(&logo)))) {
            return S_OK;
        }
    }
    return E_FAIL;
}

HRESULT LoadManufacturerLogoBitmap(IStorage* manufacturer, ComPtr<IPicture>& logo) {
    ComPtr<IPicture> picture;
    RETURN_IF_FAILED(LoadManufacturerLogo(manufacturer, picture));
    SIZE himetric{};
    RETURN_IF_FAILED(picture->get_Width(&himetric.cx));
    RETURN_IF_FAILED(picture->get_Height(&himetric.cy));
    const SIZE pixels = com::HimetricToPixels(himetric);
    if (pixels.cx != kLogoSize || pixels.cy != kLogoSize) return E_FAIL;
    logo = picture;
    return S_OK;
}

std::wstring GetManufacturerInfoPageURL(const std::wstring& name) {
    const std::wstring package = GetManufInfosPackagePath();
    std::wstring page = fmt::format(L"{}/{}/default.htm", name, GetUILanguage());
    if (!PackageStreamExists(package, page)) page = fmt::format(L"{}/{}/default.htm", name, kDefaultLanguage);
    return MakePackageUrl(L"", package, page);
}

}  // namespace vantrel
