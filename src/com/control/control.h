// The part that makes an object an ActiveX control. The object describes itself in Class(), and overrides
// what it needs of OnDraw, OnMessage, OnWindowCreated, OnPlace and PreTranslateAccelerator:
//
//     class CGauge final
//         : public com::Object<CGauge, com::Dual<IGauge>, com::WithEvents<com::Control, _IGaugeEvents>>
//
// A control with stock properties lists StockProperties<IGauge> in place of Dual and Control.
#pragma once

#include <functional>

#include "com/connection_point.h"
#include "com/control/persistent_control.h"
#include "com/object_safety.h"

namespace com {

class Control : public Parts<PersistentControl, IOleObject, IOleControl, IQuickActivate,
                             Implements<IProvideClassInfo2, IProvideClassInfo>, SafeForScripting> {
public:
    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override { return Return(Site(), site); }
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, LPCRECT) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override;
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* id) override { return GetClassID(id); }
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* name) override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* extent) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** connections) override;
    STDMETHODIMP GetMiscStatus(DWORD aspect, DWORD* status) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleControl. No control of ours has mnemonics or follows ambient properties.
    STDMETHODIMP GetControlInfo(CONTROLINFO*) override { return E_NOTIMPL; }
    STDMETHODIMP OnMnemonic(MSG*) override { return E_NOTIMPL; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) override { return S_OK; }
    STDMETHODIMP FreezeEvents(BOOL freeze) override;

    // IQuickActivate
    STDMETHODIMP QuickActivate(QACONTAINER* container, QACONTROL* control) override;
    STDMETHODIMP SetContentExtent(SIZEL* extent) override { return SetExtent(DVASPECT_CONTENT, extent); }
    STDMETHODIMP GetContentExtent(SIZEL* extent) override { return GetExtent(DVASPECT_CONTENT, extent); }

    // IProvideClassInfo2
    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;

protected:
    // The change protocol. Asks the container whether the property may change, and gives S_FALSE if it may
    // not. Then runs `store`, which may throw. If that answers true, marks the control dirty and tells the
    // property, view and data sinks.
    HRESULT ChangeProperty(DISPID id, const std::function<bool()>& store) noexcept;

    // Tells the property sinks alone.
    void FireOnChanged(DISPID id) noexcept;

    // The IPropertyNotifySinks of a control that has events.
    virtual ConnectionPoint* PropertySinks() noexcept { return nullptr; }

private:
    bool FireOnRequestEdit(DISPID id) noexcept;
    HRESULT ShowProperties(HWND parent) noexcept;
    DWORD Connect(REFIID outgoing, IUnknown* sink) noexcept;

    ComPtr<IOleAdviseHolder> objectSinks_;
    // While the container has frozen events, property sinks are neither asked nor told.
    int freezes_ = 0;
};

// Gives a Control, or a part built on it, connection points for property changes and for its own events.
template <class Base, class Outgoing>
class WithEvents : public Parts<Base, EventSource<IPropertyNotifySink, Outgoing>> {
protected:
    // The result is that of the last sink. The control outlives the firing, but to use it afterwards the
    // caller must hold KeepAlive(), as the window messages do.
    HRESULT Fire(DISPID event, Arguments arguments = {}) noexcept {
        return this->template Events<Outgoing>().Fire(event, arguments);
    }

private:
    ConnectionPoint* PropertySinks() noexcept final { return &this->template Events<IPropertyNotifySink>(); }
};

}  // namespace com
