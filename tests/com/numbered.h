#pragma once

#include "com/dual.h"
#include "com/object_safety.h"
#include "idl/vantrel.h"

namespace vantrel::test {

// A small object with a dual interface that has a predecessor. Its ArticleID tells it from others.
class Numbered final
    : public com::Object<Numbered, com::Dual<ISLDOperation2, ISLDOperation>, com::SafeForScripting> {
public:
    explicit Numbered(long number) : number_(number) {}

    STDMETHODIMP get_ArticleID(long* pVal) override { return com::Return(number_, pVal); }
    STDMETHODIMP get_OperationType(long*) override { return E_NOTIMPL; }
    STDMETHODIMP get_Product(IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP get_Status(long*) override { return E_NOTIMPL; }

private:
    long number_;
};

}  // namespace vantrel::test
