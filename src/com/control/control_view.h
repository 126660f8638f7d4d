#pragma once

#include <windows.h>

#include <ocidl.h>

#include "com/control/control_class.h"
#include "com/object.h"

namespace com {

// The first level of Control: its size and its picture, which a container may draw at any time or take as a
// metafile, and the sinks that want to know when that picture changes.
class ControlView : public Parts<Implements<IViewObjectEx, IViewObject2, IViewObject>, IDataObject> {
public:
    // IViewObjectEx
    STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                      BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
    STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override;
    STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
    STDMETHODIMP GetExtent(DWORD, LONG, DVTARGETDEVICE*, SIZEL* extent) override;
    STDMETHODIMP GetRect(DWORD aspect, RECTL* area) override;
    STDMETHODIMP GetViewStatus(DWORD* status) override;
    STDMETHODIMP QueryHitPoint(DWORD aspect, LPCRECT bounds, POINT point, LONG, DWORD* hit) override;
    STDMETHODIMP QueryHitRect(DWORD aspect, LPCRECT bounds, LPCRECT area, LONG, DWORD* hit) override;
    STDMETHODIMP GetNaturalExtent(DWORD aspect, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO* info,
                                  SIZEL* extent) override;

    // IDataObject. A control that has other data to offer overrides the first five.
    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC* format) override;
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP DUnadvise(DWORD cookie) override;
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA** connections) override;

protected:
    virtual const ControlClass& Class() const noexcept = 0;

    // Draws the control, in pixels. It may throw, and need not put the device context back as it was.
    virtual void OnDraw(HDC, const RECT& /*bounds*/) {}

    // Where the control is drawn when the container names no place; null unless it is active and windowless.
    virtual const RECT* WindowlessBounds() const noexcept = 0;

    // A reference to hold across a call to the container or a sink, which may release all others.
    [[nodiscard]] ComPtr<IUnknown> KeepAlive() noexcept { return Identity(); }

    // In HIMETRIC.
    SIZE Extent() const noexcept { return extent_; }
    void StoreExtent(SIZE extent) noexcept { extent_ = extent; }

    HRESULT DrawInto(HDC dc, RECT bounds) noexcept;
    void SendViewChange() noexcept;
    void SendDataChange() noexcept;

private:
    static constexpr SIZE kNaturalExtent{5080, 5080};

    SIZE extent_ = kNaturalExtent;
    ComPtr<IAdviseSink> viewSink_;
    DWORD viewSinkFlags_ = 0;
    ComPtr<IDataAdviseHolder> dataSinks_;
};

}  // namespace com
