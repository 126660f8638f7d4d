#include "com/control/control_view.h"

#include "com/control/window.h"
#include "com/enumerator.h"
#include "com/handle.h"
#include "com/out.h"
#include "com/scope_exit.h"

namespace com {
namespace {

constexpr FORMATETC kPictureFormat{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};

HRESULT ReturnHit(DWORD aspect, bool isHit, DWORD* hit) noexcept {
    if (aspect != DVASPECT_CONTENT) return E_FAIL;
    return Return(isHit ? HITRESULT_HIT : HITRESULT_OUTSIDE, hit);
}

}  // namespace

STDMETHODIMP ControlView::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds,
                               LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
    if (aspect != DVASPECT_CONTENT && aspect != DVASPECT_OPAQUE && aspect != DVASPECT_TRANSPARENT) {
        return DV_E_DVASPECT;
    }
    if (!dc) return E_INVALIDARG;
    if (bounds) return DrawInto(dc, {bounds->left, bounds->top, bounds->right, bounds->bottom});
    return WindowlessBounds() ? DrawInto(dc, *WindowlessBounds()) : E_INVALIDARG;
}

HRESULT ControlView::DrawInto(HDC dc, RECT bounds) noexcept {
    const int saved = SaveDC(dc);
    const ScopeExit restore([&] { RestoreDC(dc, saved); });

    // A metafile has no pixels, and its mapping belongs to whoever plays it.
    if (GetDeviceCaps(dc, TECHNOLOGY) != DT_METAFILE) {
        POINT corners[] = {{bounds.left, bounds.top}, {bounds.right, bounds.bottom}};
        LPtoDP(dc, corners, 2);
        bounds = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        SetMapMode(dc, MM_TEXT);
        SetWindowOrgEx(dc, 0, 0, nullptr);
        SetViewportOrgEx(dc, 0, 0, nullptr);
    }
    return Guard([&] {
        OnDraw(dc, bounds);
        return S_OK;
    });
}

STDMETHODIMP ControlView::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) {
    RETURN_IF_FAILED(Return<LOGPALETTE*>(nullptr, colors));
    return S_FALSE;
}

STDMETHODIMP ControlView::SetAdvise(DWORD, DWORD flags, IAdviseSink* sink) {
    viewSink_ = sink;
    viewSinkFlags_ = flags;
    if (flags & ADVF_PRIMEFIRST) SendViewChange();
    return S_OK;
}

STDMETHODIMP ControlView::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
    if (aspects) *aspects = DVASPECT_CONTENT;
    if (flags) *flags = viewSinkFlags_;
    return sink ? Return(viewSink_, sink) : S_OK;
}

void ControlView::SendViewChange() noexcept {
    const ComPtr<IAdviseSink> sink = viewSink_;
    if (viewSinkFlags_ & ADVF_ONLYONCE) viewSink_.Reset();
    if (sink) sink->OnViewChange(DVASPECT_CONTENT, -1);
}

STDMETHODIMP ControlView::GetExtent(DWORD, LONG, DVTARGETDEVICE*, SIZEL* extent) {
    return Return(extent_, extent);
}

STDMETHODIMP ControlView::GetRect(DWORD aspect, RECTL* area) {
    return aspect == DVASPECT_CONTENT ? Return(RECTL{0, 0, extent_.cx, extent_.cy}, area) : DV_E_DVASPECT;
}

STDMETHODIMP ControlView::GetViewStatus(DWORD* status) {
    // Without a window, the container shows through wherever the control draws nothing.
    return Return(Class().windowedOnly ? VIEWSTATUS_OPAQUE | VIEWSTATUS_SOLIDBKGND : 0, status);
}

STDMETHODIMP ControlView::QueryHitPoint(DWORD aspect, LPCRECT bounds, POINT point, LONG, DWORD* hit) {
    return bounds ? ReturnHit(aspect, PtInRect(bounds, point), hit) : E_POINTER;
}

STDMETHODIMP ControlView::QueryHitRect(DWORD aspect, LPCRECT bounds, LPCRECT area, LONG, DWORD* hit) {
    RECT common;
    return bounds && area ? ReturnHit(aspect, IntersectRect(&common, bounds, area), hit) : E_POINTER;
}

STDMETHODIMP ControlView::GetNaturalExtent(DWORD aspect, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO* info,
                                           SIZEL* extent) {
    if (!info || !extent) return E_POINTER;
    if (aspect != DVASPECT_CONTENT || info->dwExtentMode != DVEXTENT_CONTENT) return E_FAIL;
    return Return(kNaturalExtent, extent);
}

STDMETHODIMP ControlView::QueryGetData(FORMATETC* format) {
    if (!format) return E_POINTER;
    if (format->dwAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    return format->cfFormat == CF_METAFILEPICT && (format->tymed & TYMED_MFPICT) ? S_OK : DV_E_FORMATETC;
}

STDMETHODIMP ControlView::GetData(FORMATETC* format, STGMEDIUM* medium) {
    RETURN_IF_FAILED(Return(STGMEDIUM{}, medium));
    RETURN_IF_FAILED(ControlView::QueryGetData(format));

    const SIZE size = HimetricToPixels(extent_);
    const HDC recorder = CreateMetaFileW(nullptr);
    if (!recorder) return E_OUTOFMEMORY;
    SetWindowOrgEx(recorder, 0, 0, nullptr);
    SetWindowExtEx(recorder, size.cx, size.cy, nullptr);
    const HRESULT drawn = DrawInto(recorder, {0, 0, size.cx, size.cy});
    Unique<HMETAFILE, DeleteMetaFile> metafile(CloseMetaFile(recorder));
    RETURN_IF_FAILED(drawn);

    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT)));
    if (!metafile || !memory) return STG_E_MEDIUMFULL;
    *static_cast<METAFILEPICT*>(GlobalLock(memory.Get())) = {MM_ANISOTROPIC, extent_.cx, extent_.cy,
                                                             metafile.Detach()};
    GlobalUnlock(memory.Get());
    medium->tymed = TYMED_MFPICT;
    medium->hMetaFilePict = memory.Detach();
    return S_OK;
}

STDMETHODIMP ControlView::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) {
    return Guard([&] {
        return ReturnEnumerator<FORMATETC>(std::vector(direction == DATADIR_GET ? 1 : 0, kPictureFormat),
                                           formats);
    });
}

STDMETHODIMP ControlView::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) {
    if (!dataSinks_) RETURN_IF_FAILED(CreateDataAdviseHolder(&dataSinks_));
    return dataSinks_->Advise(this, format, flags, sink, cookie);
}

STDMETHODIMP ControlView::DUnadvise(DWORD cookie) {
    return dataSinks_ ? dataSinks_->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP ControlView::EnumDAdvise(IEnumSTATDATA** connections) {
    RETURN_IF_FAILED(Return(ComPtr<IEnumSTATDATA>(), connections));
    return dataSinks_ ? dataSinks_->EnumAdvise(connections) : E_FAIL;
}

void ControlView::SendDataChange() noexcept {
    if (dataSinks_) dataSinks_->SendOnDataChange(this, 0, 0);
}

}  // namespace com
