#include "standins/ado/catalog.h"

#include "com/out.h"
#include "standins/ado/command.h"

namespace ado_standin {
namespace {

// Procedures and views have interfaces of the same shape.
struct ProcedureKind {
    using Collection = ado::Procedures;
    using Item = ado::Procedure;
    static constexpr auto kKind = jet::Database::QueryKind::kProcedure;
    static constexpr std::wstring_view kItemCall = L"Procedures.Item", kCommandCall = L"Procedure.Command";
};

struct ViewKind {
    using Collection = ado::Views;
    using Item = ado::View;
    static constexpr auto kKind = jet::Database::QueryKind::kView;
    static constexpr std::wstring_view kItemCall = L"Views.Item", kCommandCall = L"View.Command";
};

template <class Kind>
class StoredQuery final : public com::Object<StoredQuery<Kind>, unused::StoredQuery<typename Kind::Item>> {
public:
    StoredQuery(ComPtr<Connection> connection, std::wstring name)
        : connection_(connection), name_(std::move(name)) {}

    STDMETHODIMP get_Command(VARIANT* command) override {
        return Call(Kind::kCommandCall, name_, [&] {
            if (!command) return E_POINTER;
            *command = com::Variant(com::Make<Command>(connection_, name_).Get()).Detach();
            return S_OK;
        });
    }

private:
    ComPtr<Connection> connection_;
    std::wstring name_;
};

template <class Kind>
class StoredQueries final
    : public com::Object<StoredQueries<Kind>, unused::StoredQueries<typename Kind::Collection>> {
public:
    explicit StoredQueries(ComPtr<Connection> connection) : connection_(connection) {
        if (!connection_) throw com::Error(adErrInvalidConnection);
    }

    STDMETHODIMP get_Item(VARIANT index, typename Kind::Item** item) override {
        if (item) *item = nullptr;
        if (index.vt != VT_BSTR) return E_NOTIMPL;
        return Call(Kind::kItemCall, com::View(index.bstrVal), [&] {
            const std::wstring name(com::View(index.bstrVal));
            if (connection_->Database()->KindOfStoredQuery(name) != Kind::kKind) return ado::kItemNotFound;
            return com::Return(com::Make<StoredQuery<Kind>>(connection_, name), item);
        });
    }

private:
    ComPtr<Connection> connection_;
};

}  // namespace

STDMETHODIMP Catalog::putref_ActiveConnection(IDispatch* connection) {
    return Call(L"Catalog.ActiveConnection", [&] {
        connection_ = connection ? Connection::From(connection) : nullptr;
        return S_OK;
    });
}

STDMETHODIMP Catalog::get_Procedures(ado::Procedures** procedures) {
    return Call(L"Catalog.Procedures", [&] {
        return com::Return(com::Make<StoredQueries<ProcedureKind>>(connection_), procedures);
    });
}

STDMETHODIMP Catalog::get_Views(ado::Views** views) {
    return Call(L"Catalog.Views",
                [&] { return com::Return(com::Make<StoredQueries<ViewKind>>(connection_), views); });
}

}  // namespace ado_standin
