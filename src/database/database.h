#pragma once

#include "com/dual.h"
#include "com/object_safety.h"
#include "database/database_base.h"
#include "idl/vantrel.h"

// For callers in the same apartment; the type library does not describe it.
struct IDatabaseTransaction : IUnknown {
    STDMETHOD(BeginTrans)() = 0;
    STDMETHOD(CommitTrans)() = 0;
    STDMETHOD(RollbackTrans)() = 0;
};
__CRT_UUID_DECL(IDatabaseTransaction, 0xE362A6E3, 0x0917, 0x40E3, 0xAD, 0x0B, 0xFE, 0x78, 0x20, 0xF5, 0x7F,
                0xD3)

namespace vantrel {

// A catalogue database for scripts and the host. Its queries do not keep it open.
class CDatabase final
    : public com::Object<CDatabase, com::Dual<IDatabase>, com::SafeForScripting, IDatabaseTransaction>,
      public CDatabaseBase {
public:
    // IDatabase
    STDMETHODIMP OpenFile(BSTR bstrFilename, long lLanguage) override;
    STDMETHODIMP OpenStoredQuery(BSTR bstrName, IDispatch** ppQuery) override;
    STDMETHODIMP CreateSQLQuery(BSTR bstrSQL, IDispatch** ppQuery) override;
    STDMETHODIMP CreateWriteQuery(BSTR bstrTable, BSTR bstrCondition, IDispatch** ppQuery) override;
    STDMETHODIMP get_Language(long* pVal) override;
    STDMETHODIMP put_Language(long newVal) override;
    STDMETHODIMP put_Password(BSTR newVal) override;

    // IDatabaseTransaction
    STDMETHODIMP BeginTrans() override { return CDatabaseBase::BeginTrans(); }
    STDMETHODIMP CommitTrans() override { return CDatabaseBase::CommitTrans(); }
    STDMETHODIMP RollbackTrans() override { return CDatabaseBase::RollbackTrans(); }
};

}  // namespace vantrel
