#include "com/control/control.h"

#include <algorithm>
#include <cstddef>

namespace com {

STDMETHODIMP Control::SetClientSite(IOleClientSite* site) {
    SetSite(site);
    return S_OK;
}

STDMETHODIMP Control::Close(DWORD saveOption) {
    const auto alive = KeepAlive();
    // Saved first: some properties live in the window.
    if (const auto site = Site(); site && saveOption != OLECLOSE_NOSAVE && IsDirty() == S_OK) {
        if (SUCCEEDED(site->SaveObject()) && objectSinks_) objectSinks_->SendOnSave();
    }
    InPlaceDeactivate();
    if (objectSinks_) objectSinks_->SendOnClose();
    return SetAdvise(DVASPECT_CONTENT, 0, nullptr);
}

STDMETHODIMP Control::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, LPCRECT) {
    switch (verb) {
        case OLEIVERB_SHOW:
        case OLEIVERB_INPLACEACTIVATE: return InPlaceActivate();
        case OLEIVERB_PRIMARY:
        case OLEIVERB_UIACTIVATE: return UIActivate();
        case OLEIVERB_HIDE: Hide(); return S_OK;
        case OLEIVERB_OPEN:
        case OLEIVERB_DISCARDUNDOSTATE: return S_OK;
        case OLEIVERB_PROPERTIES: return ShowProperties(parent);
    }
    if (verb < 0) return E_NOTIMPL;
    RETURN_IF_FAILED(UIActivate());
    return OLEOBJ_S_INVALIDVERB;
}

HRESULT Control::ShowProperties(HWND parent) noexcept {
    const auto alive = KeepAlive();
    const auto site = TryAs<IOleControlSite>(Site().Get());
    if (site && SUCCEEDED(site->ShowPropertyFrame())) return S_OK;

    CAUUID pages{};
    RETURN_IF_FAILED(GetPages(&pages));
    const TaskMemory<CLSID*> pageIds(pages.pElems);
    if (pages.cElems == 0) return OLEOBJ_S_CANNOT_DOVERB_NOW;

    TaskMemory<LPOLESTR> title;
    GetUserType(USERCLASSTYPE_SHORT, title.Put());  // the frame can do without one
    IUnknown* self = Identity();
    return OleCreatePropertyFrame(parent, 0, 0, title.Get(), 1, &self, pages.cElems, pageIds.Get(),
                                  LOCALE_USER_DEFAULT, 0, nullptr);
}

STDMETHODIMP Control::EnumVerbs(IEnumOLEVERB** verbs) {
    return verbs ? OleRegEnumVerbs(Class().id, verbs) : E_POINTER;
}

STDMETHODIMP Control::GetUserType(DWORD form, LPOLESTR* name) {
    return name ? OleRegGetUserType(Class().id, form, name) : E_POINTER;
}

STDMETHODIMP Control::SetExtent(DWORD aspect, SIZEL* extent) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!extent) return E_POINTER;
    StoreExtent(*extent);
    return S_OK;
}

STDMETHODIMP Control::GetExtent(DWORD aspect, SIZEL* extent) {
    return aspect == DVASPECT_CONTENT ? Return(Extent(), extent) : DV_E_DVASPECT;
}

STDMETHODIMP Control::Advise(IAdviseSink* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    if (!objectSinks_) RETURN_IF_FAILED(CreateOleAdviseHolder(&objectSinks_));
    return objectSinks_->Advise(sink, cookie);
}

STDMETHODIMP Control::Unadvise(DWORD cookie) {
    return objectSinks_ ? objectSinks_->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP Control::EnumAdvise(IEnumSTATDATA** connections) {
    RETURN_IF_FAILED(Return(ComPtr<IEnumSTATDATA>(), connections));
    return objectSinks_ ? objectSinks_->EnumAdvise(connections) : S_OK;
}

STDMETHODIMP Control::GetMiscStatus(DWORD aspect, DWORD* status) {
    return Return(aspect == DVASPECT_CONTENT ? Class().miscStatus : 0, status);
}

STDMETHODIMP Control::FreezeEvents(BOOL freeze) {
    freezes_ = std::max(0, freezes_ + (freeze ? 1 : -1));
    return S_OK;
}

STDMETHODIMP Control::QuickActivate(QACONTAINER* container, QACONTROL* control) {
    if (!container || !control) return E_POINTER;
    if (container->cbSize < offsetof(QACONTAINER, dwAmbientFlags) || control->cbSize < sizeof(QACONTROL)) {
        return E_INVALIDARG;
    }
    SetSite(container->pClientSite);
    if (container->pAdviseSink) SetAdvise(DVASPECT_CONTENT, 0, container->pAdviseSink);

    control->dwMiscStatus = Class().miscStatus;
    control->dwPointerActivationPolicy = 0;
    control->dwPropNotifyCookie = Connect(IID_IPropertyNotifySink, container->pPropertyNotifySink);
    control->dwEventCookie = Class().events ? Connect(*Class().events, container->pUnkEventSink) : 0;
    return GetViewStatus(&control->dwViewStatus);
}

// The connection's cookie; 0 tells the container that there is none.
DWORD Control::Connect(REFIID outgoing, IUnknown* sink) noexcept {
    const auto points = TryAs<IConnectionPointContainer>(Identity());
    ComPtr<IConnectionPoint> point;
    DWORD cookie = 0;
    if (sink && points && SUCCEEDED(points->FindConnectionPoint(outgoing, &point)))
        point->Advise(sink, &cookie);
    return cookie;
}

STDMETHODIMP Control::GetClassInfo(ITypeInfo** info) {
    return Guard([&] { return Return(ModuleTypeInfo(Class().id), info); });
}

STDMETHODIMP Control::GetGUID(DWORD kind, GUID* guid) {
    const IID* events = kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID ? Class().events : nullptr;
    RETURN_IF_FAILED(Return(events ? *events : GUID_NULL, guid));
    return events ? S_OK : E_FAIL;
}

HRESULT Control::ChangeProperty(DISPID id, const std::function<bool()>& store) noexcept {
    const auto alive = KeepAlive();
    if (!FireOnRequestEdit(id)) return S_FALSE;
    return Guard([&] {
        if (!store()) return S_OK;
        MarkDirty();
        FireOnChanged(id);
        FireViewChange();
        SendDataChange();
        return S_OK;
    });
}

bool Control::FireOnRequestEdit(DISPID id) noexcept {
    bool allowed = true;
    if (ConnectionPoint* sinks = PropertySinks(); sinks && freezes_ == 0) {
        sinks->ForEachSink<IPropertyNotifySink>(
            [&](IPropertyNotifySink& sink) { return allowed = sink.OnRequestEdit(id) != S_FALSE; });
    }
    return allowed;
}

void Control::FireOnChanged(DISPID id) noexcept {
    if (ConnectionPoint* sinks = PropertySinks(); sinks && freezes_ == 0) {
        sinks->ForEachSink<IPropertyNotifySink>([&](IPropertyNotifySink& sink) {
            sink.OnChanged(id);
            return true;
        });
    }
}

}  // namespace com
