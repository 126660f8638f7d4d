#include "database/std_query.h"

#include "database/registrator_helper.h"
#include "frame/host_settings.h"

namespace vantrel {

CStdQuery::CStdQuery() : language_(LOWORD(GetUILanguage())) {}

STDMETHODIMP CStdQuery::OpenDatabase(BSTR bstrManufacturer, long lLanguage, long lCountry) {
    return com::Guard([&] {
        language_ = lLanguage;
        return CRegistratorHelper().OpenDatabase(com::View(bstrManufacturer), lCountry, lLanguage, database_);
    });
}

STDMETHODIMP CStdQuery::AddCondition(BSTR bstrCriterium, VARIANT varCondition) {
    return com::Guard([&] { return search_.AddCondition(com::View(bstrCriterium), varCondition); });
}

STDMETHODIMP CStdQuery::AddReturnField(BSTR bstrTable, BSTR bstrField) {
    return com::Guard([&] { return search_.AddReturnField(com::View(bstrTable), com::View(bstrField)); });
}

STDMETHODIMP CStdQuery::ExecuteSearchQuery(IDispatch** ppQuery) {
    return com::Guard([&] {
        if (!ppQuery) return E_POINTER;
        if (!database_) return E_FAIL;
        ComPtr<IQuery> result;
        RETURN_IF_FAILED(search_.Execute(*database_.Get(), language_, result));
        return result.CopyTo(ppQuery);
    });
}

STDMETHODIMP CStdQuery::get_Language(VARIANT* pVal) {
    return com::Guard([&] {
        if (!pVal) return E_POINTER;
        *pVal = com::Variant(language_).Detach();
        return S_OK;
    });
}

STDMETHODIMP CStdQuery::put_Language(VARIANT newVal) {
    return com::Guard([&] {
        language_ = com::Variant::ValueOf(newVal);
        return S_OK;
    });
}

STDMETHODIMP CStdQuery::get_Database(IDispatch** pVal) {
    return com::Return(database_, pVal);
}

STDMETHODIMP CStdQuery::put_Database(IDispatch* newVal) {
    database_ = com::TryAs<IDatabase>(newVal);
    if (!database_) return newVal ? E_NOINTERFACE : S_OK;
    long language = 0;
    database_->get_Language(&language);  // ignored: the search takes whatever language the database gives
    language_ = language;
    return S_OK;
}

}  // namespace vantrel
