#pragma once

#include <memory>

#include "standins/ado/call.h"
#include "standins/ado/jet/database.h"
#include "standins/ado/unused_members.h"

namespace ado_standin {

// Released without Close, its file stays open for the recordsets that are still held.
class Connection final : public com::Object<Connection, unused::Connection, IOwn, IProbe> {
public:
    // The connection behind what was given as an ActiveConnection. Throws unless it is an open one.
    static ComPtr<Connection> From(IUnknown* object);

    // Throws if the connection is closed.
    const std::shared_ptr<jet::Database>& Database() const;

    STDMETHODIMP Open(BSTR connectionString, BSTR user, BSTR password, long options) override;
    STDMETHODIMP Close() override;
    STDMETHODIMP get_State(LONG* state) override;
    STDMETHODIMP BeginTrans(long* level) override;
    STDMETHODIMP CommitTrans() override;
    STDMETHODIMP RollbackTrans() override;

    void SetObserver(Observer* observer) noexcept override { currentObserver = observer; }
    std::uint64_t Steps() noexcept override { return jet::Sqlite::Steps(); }

private:
    std::shared_ptr<jet::Database> database_;
};

}  // namespace ado_standin
