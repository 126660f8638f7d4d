#pragma once

#include <windows.h>

#include <ocidl.h>

#include "com/control/window.h"
#include "com/handle.h"
#include "com/object.h"
#include "com/result.h"

namespace mshtml_standin {

// The part of a property page that has a child window while it is active. Calls out of turn fail, as they do
// on a real page. It has no settings to apply, no help and no accelerators.
class WindowedPage : public com::Implements<IPropertyPage> {
public:
    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override {
        if (site && site_) return E_UNEXPECTED;
        site_ = site;
        return S_OK;
    }

    STDMETHODIMP Activate(HWND parent, LPCRECT area, BOOL) override {
        if (!area) return E_POINTER;
        if (window_) return E_UNEXPECTED;
        RETURN_IF_FAILED(com::Guard([&] {
            window_.Reset(MakeWindow(parent));
            return window_ ? S_OK : com::LastError();
        }));
        return Move(area);
    }

    STDMETHODIMP Deactivate() override {
        if (!window_) return E_UNEXPECTED;
        window_.Reset();
        return S_OK;
    }

    STDMETHODIMP Show(UINT command) override {
        if (!window_) return E_UNEXPECTED;
        ShowWindow(window_.Get(), command);
        return S_OK;
    }

    STDMETHODIMP Move(LPCRECT area) override {
        if (!area) return E_POINTER;
        if (!window_) return E_UNEXPECTED;
        const SIZE size = com::SizeOf(*area);
        MoveWindow(window_.Get(), area->left, area->top, size.cx, size.cy, TRUE);
        return S_OK;
    }

    STDMETHODIMP IsPageDirty() override { return S_FALSE; }
    STDMETHODIMP Apply() override { return S_OK; }
    STDMETHODIMP Help(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG* message) override { return message ? S_FALSE : E_POINTER; }

protected:
    // A hidden child of `parent`, which the page then owns.
    virtual HWND MakeWindow(HWND parent) = 0;

private:
    ComPtr<IPropertyPageSite> site_;
    com::Unique<HWND, DestroyWindow> window_;
};

}  // namespace mshtml_standin
