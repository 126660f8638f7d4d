#include "database/database_base.h"

#include <shlwapi.h>

#include <fmt/xchar.h>

#include "com/bstr.h"
#include "com/text.h"
#include "com/variant.h"
#include "frame/deployment.h"
#include "frame/error_log.h"
#include "frame/host_settings.h"
#include "idl/ado.h"

namespace vantrel {
namespace {

// Left bare, a semicolon would end the value and let the rest of it set other properties.
std::wstring ConnectionValue(std::wstring_view value) {
    if (value.find_first_of(L";'\"") == value.npos) return std::wstring(value);
    return L'"' + com::DoubleQuotes(value, L'"') + L'"';
}

// `Item` is ado::Procedure or ado::View, which have the same members and no common base.
template <class Item, class Collection>
HRESULT FindCommand(Collection& queries, const VARIANT& name, ComPtr<ado::Command>& command) {
    ComPtr<Item> query;
    RETURN_IF_FAILED(queries.get_Item(name, &query));
    com::Variant object;
    RETURN_IF_FAILED(query->get_Command(object.Put()));
    if ((object.vt != VT_DISPATCH && object.vt != VT_UNKNOWN) || !object.punkVal) return E_NOINTERFACE;
    return object.punkVal->QueryInterface(IID_PPV_ARGS(&command));
}

}  // namespace

CDatabaseBase::CDatabaseBase()
    : password_(deployment::kCataloguePassword), language_(LOWORD(GetUILanguage())) {}

CDatabaseBase::~CDatabaseBase() {
    if (connection_) connection_->Close();  // refused if it never opened, which does no harm
}

HRESULT CDatabaseBase::OpebMDBFile(std::wstring_view file, long language) {
    if (file.empty()) return E_INVALIDARG;
    std::wstring fileName(file);
    if (!PathFileExistsW(fileName.c_str())) return com::FromWin32(ERROR_FILE_NOT_FOUND);

    const std::wstring connectionString =
        fmt::format(L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source={};Jet OLEDB:Database Password={};",
                    ConnectionValue(fileName), ConnectionValue(password_));
    language_ = language;
    if (const HRESULT result = Connect(connectionString); FAILED(result)) {
        return LogError(fileName.c_str(), result, "CDatabaseBase::OpebMDBFile");
    }
    fileName_ = std::move(fileName);
    return S_OK;
}

// An earlier connection is released and not closed: its queries may still be read. It is let go before the
// new one opens, so that a failed open leaves no stored query of the earlier file to be found.
HRESULT CDatabaseBase::Connect(std::wstring_view connectionString) {
    catalog_.Reset();
    connection_.Reset();
    const com::Bstr none(L"");
    RETURN_IF_FAILED(com::CreateInstance(ado::kConnectionClass, connection_));
    RETURN_IF_FAILED(
        connection_->Open(com::Bstr(connectionString).Get(), none.Get(), none.Get(), adOptionUnspecified));
    ComPtr<ado::Catalog> catalog;
    RETURN_IF_FAILED(com::CreateInstance(ado::kCatalogClass, catalog));
    RETURN_IF_FAILED(catalog->putref_ActiveConnection(connection_.Get()));
    catalog_ = std::move(catalog);
    return S_OK;
}

// Jet lists a SELECT without parameters as a view, and every other stored query as a procedure.
HRESULT CDatabaseBase::GetStoredCommand(std::wstring_view name, ComPtr<ado::Command>& command) const {
    if (!WasOpened()) return E_UNEXPECTED;
    const com::Variant key(name);

    ComPtr<ado::Procedures> procedures;
    RETURN_IF_FAILED(catalog_->get_Procedures(&procedures));
    const HRESULT result = FindCommand<ado::Procedure>(*procedures.Get(), key, command);
    if (result != ado::kItemNotFound) return result;

    ComPtr<ado::Views> views;
    RETURN_IF_FAILED(catalog_->get_Views(&views));
    return FindCommand<ado::View>(*views.Get(), key, command);
}

bool CDatabaseBase::HasStoredQuery(std::wstring_view name) const {
    ComPtr<ado::Command> command;
    const HRESULT result = GetStoredCommand(name, command);
    if (result == ado::kItemNotFound) return false;
    com::ThrowIfFailed(result);
    return true;
}

HRESULT CDatabaseBase::BeginTrans() noexcept {
    long nestingLevel = 0;
    return WasOpened() ? connection_->BeginTrans(&nestingLevel) : E_UNEXPECTED;
}

HRESULT CDatabaseBase::CommitTrans() noexcept {
    return WasOpened() ? connection_->CommitTrans() : E_UNEXPECTED;
}

HRESULT CDatabaseBase::RollbackTrans() noexcept {
    return WasOpened() ? connection_->RollbackTrans() : E_UNEXPECTED;
}

bool IsMissingTable(HRESULT failure) noexcept {
    return failure == ado::kNoSuchTable;
}

}  // namespace vantrel
