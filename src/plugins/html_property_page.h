#pragma once

#include <string>

#include "com/dual.h"
#include "idl/vantrel.h"

namespace vantrel {

// Shows a plug-in's HTML page as an OLE property page. MSHTML's own property page does the work; the page's
// script finds the first object of SetObjects as its dialog's return value.
class CHTMLPropertyPage final
    : public com::Object<CHTMLPropertyPage, com::Dual<IHTMLPropertyPage>, IPropertyPage> {
public:
    // IHTMLPropertyPage
    STDMETHODIMP get_URL(BSTR* pVal) override;
    STDMETHODIMP put_URL(BSTR newVal) override;

    // IPropertyPage. SetObjects makes the inner page, anew each time; all else is passed on to that page.
    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override;
    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
    STDMETHODIMP Activate(HWND parent, LPCRECT area, BOOL modal) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
    STDMETHODIMP Show(UINT command) override;
    STDMETHODIMP Move(LPCRECT area) override;
    STDMETHODIMP IsPageDirty() override;
    STDMETHODIMP Apply() override;
    STDMETHODIMP Help(LPCOLESTR helpFolder) override;
    STDMETHODIMP TranslateAccelerator(MSG* message) override;

private:
    HRESULT CreateInnerPage() noexcept;

    template <class Method, class... Arguments>
    HRESULT Forward(Method method, Arguments... arguments) noexcept {
        // Held for the call, during which the page's script may have it replaced.
        const ComPtr<IPropertyPage> page = innerPage_;
        return page ? (page.Get()->*method)(arguments...) : E_FAIL;
    }

    ComPtr<IPropertyPage> innerPage_;
    std::wstring url_;
};

}  // namespace vantrel
