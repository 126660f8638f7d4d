// MSHTML's HTML property page, without the HTML: it shows the address of its document.

#include <string>
#include <utility>

#include "com/variant.h"
#include "standins/mshtml/probe.h"
#include "standins/mshtml/windowed_page.h"

namespace mshtml_standin {
namespace {

class HtmlPage final : public com::Object<HtmlPage, WindowedPage, IHTMLDialog> {
public:
    explicit HtmlPage(std::wstring url) noexcept : url_(std::move(url)) {}

    // IPropertyPage
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override {
        if (!info) return E_POINTER;
        *info = {sizeof *info, nullptr, kPageSize, nullptr, nullptr, 0};
        return S_OK;
    }

    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override {
        return count > 0 && !(objects && objects[0]) ? E_POINTER : S_OK;
    }

    // IHTMLDialog
    STDMETHODIMP put_returnValue(VARIANT value) override { return VariantCopy(&returnValue_, &value); }

    STDMETHODIMP get_returnValue(VARIANT* value) override {
        if (!value) return E_POINTER;
        VariantInit(value);
        return VariantCopy(value, &returnValue_);
    }

    // The rest is for scripts, of which none runs here.
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP put_dialogTop(VARIANT) override { return E_NOTIMPL; }
    STDMETHODIMP get_dialogTop(VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP put_dialogLeft(VARIANT) override { return E_NOTIMPL; }
    STDMETHODIMP get_dialogLeft(VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP put_dialogWidth(VARIANT) override { return E_NOTIMPL; }
    STDMETHODIMP get_dialogWidth(VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP put_dialogHeight(VARIANT) override { return E_NOTIMPL; }
    STDMETHODIMP get_dialogHeight(VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP get_dialogArguments(VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP get_menuArguments(VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP close() override { return E_NOTIMPL; }
    STDMETHODIMP toString(BSTR*) override { return E_NOTIMPL; }

private:
    HWND MakeWindow(HWND parent) override {
        const HWND window = CreateWindowW(L"Static", url_.c_str(), WS_CHILD | SS_NOPREFIX, 0, 0, 0, 0, parent,
                                          nullptr, nullptr, nullptr);
        if (window) SetPropW(window, kDialogProperty, static_cast<IHTMLDialog*>(this));
        return window;
    }

    std::wstring url_;
    com::Variant returnValue_;
};

}  // namespace
}  // namespace mshtml_standin

STDAPI CreateHTMLPropertyPage(IMoniker* document, IPropertyPage** page) {
    if (!page) return E_POINTER;
    *page = nullptr;
    if (!document) return E_INVALIDARG;
    return com::Guard([&] {
        ComPtr<IBindCtx> context;
        com::TaskMemory<LPOLESTR> url;
        RETURN_IF_FAILED(CreateBindCtx(0, &context));
        RETURN_IF_FAILED(document->GetDisplayName(context.Get(), nullptr, url.Put()));
        return com::Make<mshtml_standin::HtmlPage>(url.Get()).CopyTo(page);
    });
}
