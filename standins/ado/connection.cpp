#include "standins/ado/connection.h"

#include "com/out.h"
#include "standins/ado/jet/connection_string.h"

namespace ado_standin {

ComPtr<Connection> Connection::From(IUnknown* object) {
    ComPtr<Connection> connection = Own<Connection>(object);
    if (!connection || !connection->database_) throw com::Error(adErrInvalidConnection);
    return connection;
}

const std::shared_ptr<jet::Database>& Connection::Database() const {
    if (!database_) throw com::Error(ado::kObjectClosed);
    return database_;
}

STDMETHODIMP Connection::Open(BSTR connectionString, BSTR, BSTR, long) {
    return Call(L"Connection.Open", com::View(connectionString), [&]() -> HRESULT {
        if (database_) return adErrObjectOpen;
        const auto [file, password] = jet::ParseConnectionString(com::View(connectionString));
        database_ = std::make_shared<jet::Database>(file, password);
        return S_OK;
    });
}

STDMETHODIMP Connection::Close() {
    return Call(L"Connection.Close", [&]() -> HRESULT {
        if (Database()->InTransaction()) return adErrInTransaction;
        database_->Close();
        database_.reset();
        return S_OK;
    });
}

STDMETHODIMP Connection::get_State(LONG* state) {
    return Call(L"Connection.State",
                [&] { return com::Return(database_ ? adStateOpen : adStateClosed, state); });
}

STDMETHODIMP Connection::BeginTrans(long* level) {
    return Call(L"Connection.BeginTrans", [&] {
        const long depth = Database()->Begin();
        if (level) *level = depth;
        return S_OK;
    });
}

STDMETHODIMP Connection::CommitTrans() {
    return Call(L"Connection.CommitTrans", [&] {
        Database()->Commit();
        return S_OK;
    });
}

STDMETHODIMP Connection::RollbackTrans() {
    return Call(L"Connection.RollbackTrans", [&] {
        Database()->Rollback();
        return S_OK;
    });
}

}  // namespace ado_standin
