#include "registration/plug_in_registrator_base.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <cwchar>
#include <filesystem>

#include "com/path.h"
#include "com/result.h"
#include "com/text.h"
#include "frame/deployment.h"
#include "frame/host_settings.h"
#include "frame/language_table.h"
#include "registration/host_directory.h"
#include "registration/plug_in_key_name.h"
#include "registration/plug_in_keys.h"
#include "storage/package_url.h"

namespace vantrel {
namespace {

// A value below "Directories". Its INI section has the same name.
struct Directory {
    const wchar_t* name;
    CLocalizedString CPlugInRegistratorBase::*value;
    bool usedByLampPlugIns;
};

constexpr Directory kDirectories[] = {
    {L"Pictures", &CPlugInRegistratorBase::Pictures, true}, {L"LVK", &CPlugInRegistratorBase::LVK, true},
    {L"Macros", &CPlugInRegistratorBase::Macros, false},    {L"XSL", &CPlugInRegistratorBase::XSL, false},
    {L"DBName", &CPlugInRegistratorBase::DBName, true},
};

bool IsUserDatabase(std::wstring_view manufacturer) noexcept {
    return com::EqualsIgnoreCase(manufacturer.substr(0, 4), L"User");
}

HRESULT ReadPlugInType(const com::RegistryKey& plugIn, long& type) {
    com::RegistryKey installed;
    const HRESULT opened = installed.Open(plugIn.Get(), L"Installed", KEY_QUERY_VALUE);
    DWORD value = PLUGINTYPE_NOTINSTALLED;
    if (opened != com::FromWin32(ERROR_FILE_NOT_FOUND)) {
        RETURN_IF_FAILED(opened);
        RETURN_IF_FAILED(installed.ReadDword(L"PlugInType", value));
    }
    type = value;
    return S_OK;
}

}  // namespace

void CPlugInRegistratorBase::ClearRegistrationData() noexcept {
    Manufacturer.clear();
    TimeStamp = 0;
    PlugInType = PLUGINTYPE_NOTINSTALLED;
    HTML.Clear();
    Executable.Clear();
    for (const Directory& directory : kDirectories) (this->*directory.value).Clear();
}

std::wstring_view CPlugInRegistratorBase::GetKeyPrefix() const noexcept {
    return IsLampPlugIn() ? kLampPlugInPrefix : kLuminairePlugInPrefix;
}

HRESULT CPlugInRegistratorBase::LoadRegistrationData(std::wstring_view manufacturer) {
    return Load(std::wstring(manufacturer), PDT_LUMINAIREPLUGIN);
}

HRESULT CPlugInRegistratorBase::LoadLampPlugInRegistrationData(std::wstring_view manufacturer) {
    return Load(std::wstring(manufacturer), PDT_LAMPPLUGIN);
}

HRESULT CPlugInRegistratorBase::Load(std::wstring manufacturer, long dataType) {
    ClearRegistrationData();
    PlugInDataType = dataType;
    Manufacturer = std::move(manufacturer);
    if (!IsLampPlugIn() && IsUserDatabase(Manufacturer)) return LoadUserDatabaseDefaults();

    com::RegistryKey plugIn;
    RETURN_IF_FAILED(OpenPlugInKey(GetKeyPrefix(), Manufacturer, plugIn));
    RETURN_IF_FAILED(ReadPlugInType(plugIn, PlugInType));
    if (PlugInType == PLUGINTYPE_NOTINSTALLED || PlugInType == PLUGINTYPE_HTML)
        RETURN_IF_FAILED(HTML.ReadKey(L"HTML", plugIn.Get()));
    if (PlugInType == PLUGINTYPE_NOTINSTALLED) return S_OK;

    com::RegistryKey timeStamp;
    RETURN_IF_FAILED(timeStamp.Open(plugIn.Get(), L"TimeStamp", KEY_QUERY_VALUE));
    RETURN_IF_FAILED(timeStamp.ReadDword(L"TimeStamp", TimeStamp));
    if (PlugInType == PLUGINTYPE_VERSION1) return S_OK;

    if (PlugInType == PLUGINTYPE_EXECUTABLE && !IsLampPlugIn())
        RETURN_IF_FAILED(Executable.ReadKey(L"Executable", plugIn.Get()));
    LoadDirectories(plugIn);
    return S_OK;
}

void CPlugInRegistratorBase::LoadDirectories(const com::RegistryKey& plugIn) {
    // A plug-in need not have any of them, so failures are ignored.
    for (const auto& [name, value, usedByLampPlugIns] : kDirectories) {
        if (usedByLampPlugIns || !IsLampPlugIn())
            (this->*value).ReadKey(std::wstring(L"Directories\\") + name, plugIn.Get());
    }
}

HRESULT CPlugInRegistratorBase::LoadUserDatabaseDefaults() {
    constexpr LANGID kNynorsk = 2068;  // has no page of its own

    wchar_t programData[MAX_PATH];
    if (!SHGetSpecialFolderPathW(nullptr, programData, CSIDL_COMMON_APPDATA, FALSE)) return E_FAIL;
    const std::wstring folder =
        GetHostDirectory(L"UserDatabase", com::CombinePath(programData, L"Orrelo\\UserDatabase"));
    DBName.SetDefault(com::CombinePath(folder, L"UserDatabase.mdb"));
    TimeStamp = 0x20000101;
    PlugInType = PLUGINTYPE_HTML;

    const std::wstring package = com::CombinePath(folder, L"Bin.opk");
    const auto page = [&](LANGID id) { return MakePackageUrl(L"", package, std::to_wstring(id) + L".htm"); };
    HTML.SetDefault(page(kBritishEnglish));
    for (const Language& language : LanguageTable()) {
        if (language.id != kNynorsk) HTML.Set(language.id, page(language.id));
    }
    return S_OK;
}

HRESULT CPlugInRegistratorBase::LoadFromIniFile(const std::wstring& path) {
    constexpr wchar_t kCommon[] = L"Common";

    wchar_t name[255];
    if (GetPrivateProfileStringW(kCommon, L"Manufacturer", L"", name, std::size(name), path.c_str()) == 0)
        return E_INVALIDARG;
    Manufacturer = name;

    wchar_t digits[10];
    GetPrivateProfileStringW(kCommon, L"TimeStamp", L"20000101", digits, std::size(digits), path.c_str());
    wchar_t* rest = nullptr;
    const long timeStamp = std::wcstol(digits, &rest, 16);
    if (timeStamp == 0 || *rest) return E_INVALIDARG;
    TimeStamp = timeStamp;

    const long type = GetPrivateProfileIntW(kCommon, L"PlugInType", PLUGINTYPE_NOTINSTALLED, path.c_str());
    if (type == PLUGINTYPE_NOTINSTALLED) return E_INVALIDARG;
    PlugInType = type;
    PlugInDataType = GetPrivateProfileIntW(kCommon, L"PlugInDataType", PDT_LUMINAIREPLUGIN, path.c_str());

    const std::wstring folder = std::filesystem::absolute(path).parent_path();
    const auto import = [&](const wchar_t* section, CLocalizedString& value, IniPathKind kind) {
        value.ReadIniSection(section, path);
        value.ResolvePaths(folder, kind);
    };
    import(L"HTML", HTML, IniPathKind::kPage);
    import(L"Executable", Executable, IniPathKind::kCommand);
    for (const Directory& directory : kDirectories)
        import(directory.name, this->*directory.value, IniPathKind::kPlain);
    return S_OK;
}

HRESULT CPlugInRegistratorBase::RegisterNotInstalledPlugIn(std::wstring_view manufacturer) {
    return RegisterPage(manufacturer, PLUGINTYPE_NOTINSTALLED, deployment::kNotInstalledPlugInClass);
}

HRESULT CPlugInRegistratorBase::RegisterHTMLPlugIn(std::wstring_view manufacturer) {
    if (IsUserDatabase(manufacturer)) return S_OK;
    if (HTML.IsEmpty() || TimeStamp == 0 || manufacturer.empty()) return E_INVALIDARG;
    return RegisterPage(manufacturer, PLUGINTYPE_HTML,
                        IsLampPlugIn() ? CLSID_HTMLPropertyPage : deployment::kHtmlPlugInClass);
}

HRESULT CPlugInRegistratorBase::RegisterPage(std::wstring_view manufacturer, long type, REFCLSID shownBy) {
    PlugInKeys keys;
    RETURN_IF_FAILED(CreateKeys(manufacturer, keys));
    RETURN_IF_FAILED(keys.Write(L"HTML", HTML));
    RETURN_IF_FAILED(WriteCommonValues(keys, type));
    return keys.TreatAs(com::GuidText(shownBy));
}

HRESULT CPlugInRegistratorBase::RegisterExecutablePlugIn(std::wstring_view manufacturer) {
    if (Executable.IsEmpty() || TimeStamp == 0 || manufacturer.empty()) return E_INVALIDARG;
    PlugInKeys keys;
    RETURN_IF_FAILED(CreateKeys(manufacturer, keys));
    RETURN_IF_FAILED(keys.Write(L"Executable", Executable));
    return WriteCommonValues(keys, PLUGINTYPE_EXECUTABLE);
}

HRESULT CPlugInRegistratorBase::RegisterActiveXPlugIn(std::wstring_view manufacturer,
                                                      const std::wstring& classId, long type) {
    PlugInKeys keys;
    RETURN_IF_FAILED(CreateKeys(manufacturer, keys));
    if (!classId.empty()) {
        CLSID shownBy;
        RETURN_IF_FAILED(CLSIDFromString(classId.c_str(), &shownBy));
        RETURN_IF_FAILED(keys.TreatAs(classId));
        RETURN_IF_FAILED(MarkProgIdsOpenIsSafe(shownBy));
    }
    return WriteCommonValues(keys, type);
}

HRESULT CPlugInRegistratorBase::RegisterVersion1PlugIn(std::wstring_view manufacturer) {
    return RegisterActiveXPlugIn(manufacturer, com::GuidText(deployment::kVersion1PlugInClass),
                                 PLUGINTYPE_VERSION1);
}

HRESULT CPlugInRegistratorBase::UnregisterNotInstalledPlugIn(std::wstring_view manufacturer) {
    const std::wstring name(manufacturer);  // the view may be of Manufacturer
    RETURN_IF_FAILED(DeletePlugInKeys(GetKeyPrefix(), name));
    ClearRegistrationData();
    return RegisterNotInstalledPlugIn(name);
}

HRESULT CPlugInRegistratorBase::CreateKeys(std::wstring_view manufacturer, PlugInKeys& keys) {
    Manufacturer = manufacturer;
    return keys.Create(GetKeyPrefix(), Manufacturer);
}

HRESULT CPlugInRegistratorBase::WriteCommonValues(const PlugInKeys& keys, long type) const {
    for (const Directory& directory : kDirectories)
        RETURN_IF_FAILED(keys.WriteDirectory(directory.name, this->*directory.value));
    RETURN_IF_FAILED(keys.Write(L"TimeStamp", L"TimeStamp", TimeStamp));
    return keys.Write(L"Installed", L"PlugInType", type);
}

HRESULT GetEffectivePlugInCLSID(const CPlugInRegistratorBase& record, std::wstring_view manufacturer,
                                std::wstring& classId) {
    return ReadTreatAs(record.GetKeyPrefix(), manufacturer, classId);
}

std::optional<std::wstring> GetLampPlugInExecutable(std::wstring_view manufacturer) {
    com::RegistryKey plugIn;
    com::RegistryKey key;
    if (FAILED(OpenPlugInKey(kLampPlugInPrefix, manufacturer, plugIn)) ||
        FAILED(key.Open(plugIn.Get(), L"Executable", KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS))) {
        return {};
    }
    auto command = key.ReadString(std::to_wstring(GetUILanguage()).c_str());
    if (!command) command = key.ReadString(nullptr);
    if (!command) return {};

    wchar_t* const path = command->data();
    PathRemoveArgsW(path);
    PathUnquoteSpacesW(path);
    if (!PathFileExistsW(path)) return {};
    return path;
}

}  // namespace vantrel
