#pragma once

#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <string>
#include <utility>
#include <vector>

#include "com/object.h"
#include "com/out.h"
#include "com/variant.h"
#include "support/objects.h"

namespace vantrel::test {

// What ControlHost cannot be: a site that makes every control take a window, holds no reference to it, and
// writes down what it is told. It takes every key that it is offered for an accelerator.
class PlainSite final
    : public com::Object<PlainSite, IOleClientSite, com::Implements<IOleInPlaceSite, IOleWindow>,
                         IOleControlSite, IDispatch> {
public:
    explicit PlainSite(HWND parent = nullptr, RECT place = {}) : parent_(parent), place_(place) {}

    // Becomes the control's site, and activates it in place.
    void Show(IUnknown* control) {
        Require(As<IOleObject>(ComPtr<IUnknown>(control))->SetClientSite(this));
        Require(DoVerb(control, OLEIVERB_SHOW));
    }

    HRESULT DoVerb(IUnknown* control, LONG verb) {
        return As<IOleObject>(ComPtr<IUnknown>(control))->DoVerb(verb, nullptr, this, 0, parent_, &place_);
    }

    // The calls since the last time.
    std::vector<std::string> Take() { return std::exchange(calls_, {}); }

    // False in a form designer.
    bool userMode = true;

    STDMETHODIMP SaveObject() override { return Note("save"); }
    STDMETHODIMP OnInPlaceActivate() override { return Note("active"); }
    STDMETHODIMP OnInPlaceDeactivate() override { return Note("inactive"); }
    STDMETHODIMP OnUIActivate() override { return Note("ui active"); }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return Note("ui inactive"); }
    STDMETHODIMP ShowPropertyFrame() override { return Note("properties"); }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_OK; }
    STDMETHODIMP GetWindow(HWND* window) override { return com::Return(parent_, window); }

    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                  RECT* clip, OLEINPLACEFRAMEINFO*) override {
        *frame = nullptr;
        *document = nullptr;
        *position = *clip = place_;
        return S_OK;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                        UINT*) override {
        if (id != DISPID_AMBIENT_USERMODE) return DISP_E_MEMBERNOTFOUND;
        *result = com::Variant::Bool(userMode).Detach();
        return S_OK;
    }

    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOTIMPL; }
    STDMETHODIMP ShowObject() override { return E_NOTIMPL; }
    STDMETHODIMP OnShowWindow(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return E_NOTIMPL; }
    STDMETHODIMP OnControlInfoChanged() override { return E_NOTIMPL; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtendedControl(IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP OnFocus(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

private:
    HRESULT Note(const char* call) {
        calls_.push_back(call);
        return S_OK;
    }

    HWND parent_;
    RECT place_;
    std::vector<std::string> calls_;
};

}  // namespace vantrel::test
