#include "database/query.h"

namespace vantrel {

STDMETHODIMP CQuery::get_Position(long* pVal) {
    return pVal ? GetPosition(*pVal) : E_POINTER;
}

STDMETHODIMP CQuery::get_RecordCount(long* pVal) {
    return pVal ? GetRecordCount(*pVal) : E_POINTER;
}

STDMETHODIMP CQuery::get_Field(long lRow, VARIANT* varData) {
    return varData ? GetField(lRow, *varData) : E_POINTER;
}

STDMETHODIMP CQuery::put_Field(long lRow, VARIANT varData) {
    return com::Guard([&] { return PutField(lRow, varData); });
}

STDMETHODIMP CQuery::get_EOF(VARIANT_BOOL* pVal) {
    return pVal ? GetEOF(*pVal) : E_POINTER;
}

STDMETHODIMP CQuery::get_BOF(VARIANT_BOOL* pVal) {
    return pVal ? GetBOF(*pVal) : E_POINTER;
}

STDMETHODIMP CQuery::AddParameter(VARIANT varParam) {
    return com::Guard([&] { return CQueryBase::AddParameter(varParam); });
}

STDMETHODIMP CQuery::Execute() {
    return com::Guard([&] { return IsWritable() ? Update() : CQueryBase::Execute(); });
}

STDMETHODIMP CQuery::Find(BSTR bstrCondition) {
    return com::Guard([&] { return CQueryBase::Find(com::View(bstrCondition)); });
}

STDMETHODIMP CQuery::GetFieldType(VARIANT* column, long* type) {
    return column && type ? CQueryBase::GetFieldType(*column, *type) : E_POINTER;
}

}  // namespace vantrel
