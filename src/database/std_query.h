#pragma once

#include "com/dual.h"
#include "com/object_safety.h"
#include "database/criteria_search.h"

namespace vantrel {

// The criteria search for scripts and the host. Conditions and return fields add up over the object's life.
class CStdQuery final : public com::Object<CStdQuery, com::Dual<IStdQuery>, com::SafeForScripting> {
public:
    CStdQuery();

    // IStdQuery
    STDMETHODIMP OpenDatabase(BSTR bstrManufacturer, long lLanguage, long lCountry) override;
    STDMETHODIMP AddCondition(BSTR bstrCriterium, VARIANT varCondition) override;
    STDMETHODIMP AddReturnField(BSTR bstrTable, BSTR bstrField) override;
    STDMETHODIMP ExecuteSearchQuery(IDispatch** ppQuery) override;
    STDMETHODIMP get_Language(VARIANT* pVal) override;
    STDMETHODIMP put_Language(VARIANT newVal) override;
    STDMETHODIMP get_Database(IDispatch** pVal) override;
    STDMETHODIMP put_Database(IDispatch* newVal) override;

private:
    ComPtr<IDatabase> database_;
    CriteriaSearch search_;
    com::Variant language_;  // a language id, or a pattern such as "*"
};

}  // namespace vantrel
