// Where a manufacturer's catalogue and its folders lie, according to its plug-in registration.
#pragma once

#include <string>
#include <string_view>

#include "database/database_base.h"
#include "idl/vantrel.h"
#include "registration/plug_in_registrator_base.h"

namespace vantrel {

// Takes a file's read-only attribute away. Where this fails, the first write will tell.
void ClearReadOnly(const std::wstring& path);

class CRegistratorHelper {
public:
    // Every call that names a manufacturer loads its luminaire plug-in's registration anew.
    HRESULT LoadRegistrationData(std::wstring_view manufacturer);
    const CPlugInRegistratorBase& GetRegistrator() const noexcept { return registration_; }

    // Of the registration loaded last: the country's value, else the default one, which may be empty.
    const std::wstring& GetDBName(long country) const { return registration_.DBName.Get(country); }
    const std::wstring& GetLVKPath(long country) const { return registration_.LVK.Get(country); }
    const std::wstring& GetPicturePath(long country) const { return registration_.Pictures.Get(country); }
    const std::wstring& GetMacroPath(long country) const { return registration_.Macros.Get(country); }

    // After a failure of these two, `path` and `database` are as they were.
    HRESULT GetDatabasePath(std::wstring_view manufacturer, long country, std::wstring& path);
    HRESULT OpenDatabase(std::wstring_view manufacturer, long country, long language,
                         ComPtr<IDatabase>& database);

    // Takes the file's read-only attribute away first, unless told to keep it.
    HRESULT OpenDatabaseForWriting(std::wstring_view manufacturer, long country, long language,
                                   bool keepReadOnly, CDatabaseBase& database);

private:
    CPlugInRegistratorBase registration_;
};

}  // namespace vantrel
