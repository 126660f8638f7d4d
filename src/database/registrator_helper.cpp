#include "database/registrator_helper.h"

#include "com/bstr.h"
#include "com/result.h"

namespace vantrel {
namespace {

HRESULT OpenDatabaseFile(std::wstring_view path, long language, ComPtr<IDatabase>& database) {
    ComPtr<IDatabase> opened;
    RETURN_IF_FAILED(com::CreateInstance(CLSID_Database, opened));
    RETURN_IF_FAILED(opened->OpenFile(com::Bstr(path).Get(), language));
    database = opened;
    return S_OK;
}

}  // namespace

void ClearReadOnly(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY)) return;
    SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
}

HRESULT CRegistratorHelper::LoadRegistrationData(std::wstring_view manufacturer) {
    return registration_.LoadRegistrationData(manufacturer);
}

HRESULT CRegistratorHelper::GetDatabasePath(std::wstring_view manufacturer, long country,
                                            std::wstring& path) {
    RETURN_IF_FAILED(LoadRegistrationData(manufacturer));
    path = GetDBName(country);
    return S_OK;
}

HRESULT CRegistratorHelper::OpenDatabase(std::wstring_view manufacturer, long country, long language,
                                         ComPtr<IDatabase>& database) {
    std::wstring path;
    RETURN_IF_FAILED(GetDatabasePath(manufacturer, country, path));
    return OpenDatabaseFile(path, language, database);
}

HRESULT CRegistratorHelper::OpenDatabaseForWriting(std::wstring_view manufacturer, long country,
                                                   long language, bool keepReadOnly,
                                                   CDatabaseBase& database) {
    std::wstring path;
    RETURN_IF_FAILED(GetDatabasePath(manufacturer, country, path));
    if (!keepReadOnly) ClearReadOnly(path);
    return database.OpebMDBFile(path, language);
}

}  // namespace vantrel
