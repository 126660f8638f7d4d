#pragma once

#include "com/dual.h"
#include "com/object_safety.h"
#include "database/query_base.h"
#include "idl/vantrel.h"

// For callers in the same apartment; the type library does not describe it.
struct IQueryInternal : IUnknown {
    // The column is a position or a name, the type one of ADO's DataTypeEnum.
    STDMETHOD(GetFieldType)(VARIANT* column, long* type) = 0;
};
__CRT_UUID_DECL(IQueryInternal, 0xAAA49F6A, 0xC3D4, 0x4B8B, 0x9E, 0xDE, 0xE0, 0xF3, 0x4D, 0xB1, 0xA9, 0xE3)

namespace vantrel {

// A query for scripts, the host and the data-bound controls. Only a CDatabase makes one.
class CQuery final : public com::Object<CQuery, com::Dual<IQuery>, com::SafeForScripting, IQueryInternal>,
                     public CQueryBase {
public:
    // IQuery
    STDMETHODIMP get_Position(long* pVal) override;
    STDMETHODIMP get_RecordCount(long* pVal) override;
    STDMETHODIMP get_Field(long lRow, VARIANT* varData) override;
    STDMETHODIMP put_Field(long lRow, VARIANT varData) override;
    STDMETHODIMP get_EOF(VARIANT_BOOL* pVal) override;
    STDMETHODIMP get_BOF(VARIANT_BOOL* pVal) override;
    STDMETHODIMP AddParameter(VARIANT varParam) override;
    STDMETHODIMP Execute() override;
    STDMETHODIMP MoveFirst() override { return CQueryBase::MoveFirst(); }
    STDMETHODIMP MoveLast() override { return CQueryBase::MoveLast(); }
    STDMETHODIMP MoveNext() override { return CQueryBase::MoveNext(); }
    STDMETHODIMP MovePrev() override { return MovePrevious(); }
    STDMETHODIMP AddNew() override { return CQueryBase::AddNew(); }
    STDMETHODIMP Find(BSTR bstrCondition) override;
    STDMETHODIMP Delete() override { return CQueryBase::Delete(); }

    // IQueryInternal
    STDMETHODIMP GetFieldType(VARIANT* column, long* type) override;
};

}  // namespace vantrel
