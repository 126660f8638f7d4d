// One catalogue database: an Access file, opened through ADO on the Jet provider.
#pragma once

#include <string>
#include <string_view>

#include "com/ptr.h"

// Only the sources of this folder know more of ADO than these names.
struct _ADOCatalog;
struct _ADOCommand;
struct _ADOConnection;

namespace vantrel {

// Queries and transactions give E_UNEXPECTED until a file has been opened. The destructor closes the
// connection, and with it the records of every query.
class CDatabaseBase {
public:
    CDatabaseBase();
    CDatabaseBase(const CDatabaseBase&) = delete;
    CDatabaseBase& operator=(const CDatabaseBase&) = delete;
    ~CDatabaseBase();

    // An empty name or a missing file changes nothing. Any other failure is logged, and has cost the
    // file that was open before: until an open succeeds, there are no queries or transactions.
    HRESULT OpebMDBFile(std::wstring_view file, long language);

    // The file of the last successful open.
    const std::wstring& GetFileName() const noexcept { return fileName_; }

    long GetLanguage() const noexcept { return language_; }
    void SetLanguage(long language) noexcept { language_ = language; }

    // For the next open, in place of the deployment's password.
    void SetPassword(std::wstring_view password) { password_ = password; }

    // Throws com::Error when the database cannot tell.
    bool HasStoredQuery(std::wstring_view name) const;

    // Inside the library, CDatabaseTransactionHelper makes these calls.
    HRESULT BeginTrans() noexcept;
    HRESULT CommitTrans() noexcept;
    HRESULT RollbackTrans() noexcept;

private:
    friend class CQueryBase;

    // A catalogue is held only while the last open has succeeded.
    bool WasOpened() const noexcept { return catalog_ != nullptr; }
    HRESULT Connect(std::wstring_view connectionString);
    HRESULT GetStoredCommand(std::wstring_view name, ComPtr<_ADOCommand>& command) const;

    ComPtr<_ADOConnection> connection_;
    ComPtr<_ADOCatalog> catalog_;  // finds stored queries by name
    std::wstring password_;
    long language_;
    std::wstring fileName_;
};

// Whether a query failed because the database does not have its table.
bool IsMissingTable(HRESULT failure) noexcept;

}  // namespace vantrel
