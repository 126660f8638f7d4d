#include "database/database.h"

#include "database/query.h"

namespace vantrel {
namespace {

// Hands out a new query once `open` has opened it on `source`: a name, a statement or a table.
template <class Open>
HRESULT HandOutQuery(BSTR source, IDispatch** ppQuery, Open open) noexcept {
    return com::Guard([&] {
        if (!ppQuery) return E_POINTER;
        if (com::View(source).empty()) return E_INVALIDARG;
        const auto query = com::Make<CQuery>();
        RETURN_IF_FAILED(open(*query.Get(), com::View(source)));
        return query.CopyTo(ppQuery);
    });
}

}  // namespace

STDMETHODIMP CDatabase::OpenFile(BSTR bstrFilename, long lLanguage) {
    return com::Guard([&] { return OpebMDBFile(com::View(bstrFilename), lLanguage); });
}

STDMETHODIMP CDatabase::OpenStoredQuery(BSTR bstrName, IDispatch** ppQuery) {
    return HandOutQuery(bstrName, ppQuery, [&](CQueryBase& query, std::wstring_view name) {
        return query.OpenStoredQuery(*this, name);
    });
}

STDMETHODIMP CDatabase::CreateSQLQuery(BSTR bstrSQL, IDispatch** ppQuery) {
    return HandOutQuery(bstrSQL, ppQuery, [&](CQueryBase& query, std::wstring_view sql) {
        return query.CreateSQLQuery(*this, sql);
    });
}

STDMETHODIMP CDatabase::CreateWriteQuery(BSTR bstrTable, BSTR bstrCondition, IDispatch** ppQuery) {
    return HandOutQuery(bstrTable, ppQuery, [&](CQueryBase& query, std::wstring_view table) {
        return query.CreateWriteQuery(table, *this, com::View(bstrCondition));
    });
}

STDMETHODIMP CDatabase::get_Language(long* pVal) {
    return com::Return(GetLanguage(), pVal);
}

STDMETHODIMP CDatabase::put_Language(long newVal) {
    SetLanguage(newVal);
    return S_OK;
}

STDMETHODIMP CDatabase::put_Password(BSTR newVal) {
    return com::Guard([&] {
        if (com::View(newVal).empty()) return E_INVALIDARG;
        SetPassword(com::View(newVal));
        return S_OK;
    });
}

}  // namespace vantrel
