#include "plugins/html_property_page.h"

#include <mshtml.h>
#include <urlmon.h>

#include "com/variant.h"

namespace vantrel {

STDMETHODIMP CHTMLPropertyPage::get_URL(BSTR* pVal) {
    return pVal ? com::Return(url_, pVal) : E_INVALIDARG;
}

STDMETHODIMP CHTMLPropertyPage::put_URL(BSTR newVal) {
    return com::Guard([&] {
        if (com::View(newVal).empty()) return E_INVALIDARG;
        url_ = com::View(newVal);
        return S_OK;
    });
}

STDMETHODIMP CHTMLPropertyPage::SetObjects(ULONG count, IUnknown** objects) {
    if (count > 0 && !objects) return E_POINTER;
    RETURN_IF_FAILED(CreateInnerPage());
    RETURN_IF_FAILED(Forward(&IPropertyPage::SetObjects, count, objects));

    ComPtr<IHTMLDialog> dialog;
    RETURN_IF_FAILED(innerPage_.As(&dialog));
    if (count > 0)
        RETURN_IF_FAILED(dialog->put_returnValue(com::Variant(com::TryAs<IDispatch>(objects[0]).Get())));
    return S_OK;
}

HRESULT CHTMLPropertyPage::CreateInnerPage() noexcept {
    // Never freed: its pages may outlive this object.
    const HMODULE mshtml = LoadLibraryW(L"MSHTML.DLL");
    if (!mshtml) return E_FAIL;
    const auto create =
        com::FindExport<HRESULT WINAPI(IMoniker*, IPropertyPage**)>(mshtml, "CreateHTMLPropertyPage");
    if (!create) return E_FAIL;

    ComPtr<IMoniker> moniker;
    RETURN_IF_FAILED(CreateURLMoniker(nullptr, url_.c_str(), &moniker));
    return create(moniker.Get(), &innerPage_);
}

STDMETHODIMP CHTMLPropertyPage::SetPageSite(IPropertyPageSite* site) {
    return Forward(&IPropertyPage::SetPageSite, site);
}

STDMETHODIMP CHTMLPropertyPage::Activate(HWND parent, LPCRECT area, BOOL modal) {
    return Forward(&IPropertyPage::Activate, parent, area, modal);
}

STDMETHODIMP CHTMLPropertyPage::Deactivate() {
    return Forward(&IPropertyPage::Deactivate);
}

STDMETHODIMP CHTMLPropertyPage::GetPageInfo(PROPPAGEINFO* info) {
    return Forward(&IPropertyPage::GetPageInfo, info);
}

STDMETHODIMP CHTMLPropertyPage::Show(UINT command) {
    return Forward(&IPropertyPage::Show, command);
}

STDMETHODIMP CHTMLPropertyPage::Move(LPCRECT area) {
    return Forward(&IPropertyPage::Move, area);
}

STDMETHODIMP CHTMLPropertyPage::IsPageDirty() {
    return Forward(&IPropertyPage::IsPageDirty);
}

STDMETHODIMP CHTMLPropertyPage::Apply() {
    return Forward(&IPropertyPage::Apply);
}

STDMETHODIMP CHTMLPropertyPage::Help(LPCOLESTR helpFolder) {
    return Forward(&IPropertyPage::Help, helpFolder);
}

STDMETHODIMP CHTMLPropertyPage::TranslateAccelerator(MSG* message) {
    return Forward(&IPropertyPage::TranslateAccelerator, message);
}

}  // namespace vantrel
