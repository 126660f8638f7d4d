#pragma once

#include <string>
#include <vector>

#include <fmt/xchar.h>

#include "com/object.h"
#include "com/variant.h"
#include "idl/asp.h"

namespace vantrel::test {

// The response object of a server page whose headers have gone out: it refuses all but the body.
class RecordingResponse final : public com::Object<RecordingResponse, com::Implements<IResponse, IDispatch>> {
public:
    std::vector<std::wstring> calls;
    com::Variant body;
    HRESULT writeResult = S_OK;

    STDMETHODIMP put_Expires(long minutes) override { return Refuse(fmt::format(L"Expires={}", minutes)); }
    STDMETHODIMP put_Buffer(VARIANT_BOOL on) override { return Refuse(fmt::format(L"Buffer={}", on)); }
    STDMETHODIMP Clear() override { return Refuse(L"Clear"); }
    STDMETHODIMP put_ContentType(BSTR type) override { return Refuse(fmt::format(L"ContentType={}", type)); }
    STDMETHODIMP BinaryWrite(VARIANT data) override {
        calls.push_back(L"BinaryWrite");
        body = com::Variant::ValueOf(data);
        return writeResult;
    }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return Unexpected(); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return Unexpected(); }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return Unexpected(); }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return Unexpected();
    }
    STDMETHODIMP get_Buffer(VARIANT_BOOL*) override { return Unexpected(); }
    STDMETHODIMP get_ContentType(BSTR*) override { return Unexpected(); }
    STDMETHODIMP get_Expires(VARIANT*) override { return Unexpected(); }
    STDMETHODIMP get_ExpiresAbsolute(VARIANT*) override { return Unexpected(); }
    STDMETHODIMP put_ExpiresAbsolute(DATE) override { return Unexpected(); }
    STDMETHODIMP get_Cookies(IRequestDictionary**) override { return Unexpected(); }
    STDMETHODIMP get_Status(BSTR*) override { return Unexpected(); }
    STDMETHODIMP put_Status(BSTR) override { return Unexpected(); }
    STDMETHODIMP Add(BSTR, BSTR) override { return Unexpected(); }
    STDMETHODIMP AddHeader(BSTR, BSTR) override { return Unexpected(); }
    STDMETHODIMP AppendToLog(BSTR) override { return Unexpected(); }
    STDMETHODIMP End() override { return Unexpected(); }
    STDMETHODIMP Flush() override { return Unexpected(); }
    STDMETHODIMP Redirect(BSTR) override { return Unexpected(); }
    STDMETHODIMP Write(VARIANT) override { return Unexpected(); }
    STDMETHODIMP WriteBlock(short) override { return Unexpected(); }
    STDMETHODIMP IsClientConnected(VARIANT_BOOL*) override { return Unexpected(); }
    STDMETHODIMP get_CharSet(BSTR*) override { return Unexpected(); }
    STDMETHODIMP put_CharSet(BSTR) override { return Unexpected(); }
    STDMETHODIMP Pics(BSTR) override { return Unexpected(); }
    STDMETHODIMP get_CacheControl(BSTR*) override { return Unexpected(); }
    STDMETHODIMP put_CacheControl(BSTR) override { return Unexpected(); }

private:
    HRESULT Refuse(std::wstring call) {
        calls.push_back(std::move(call));
        return E_FAIL;
    }

    HRESULT Unexpected() { return Refuse(L"something else"); }
};

}  // namespace vantrel::test
