#include "luminaire/download.h"

#include <shlwapi.h>

#include "com/result.h"
#include "frame/host_settings.h"
#include "frame/resource_ids.h"
#include "frame/resource_module.h"
#include "storage/compound_file_length.h"
#include "storage/global_storage.h"

namespace vantrel {
namespace {

// Those of every binding: the newest version, past any cache.
constexpr DWORD kBindFlags = BINDF_GETNEWESTVERSION | BINDF_PRAGMA_NO_CACHE;

}  // namespace

// One binding: its dialog, whether the user cancelled it, and what has come of it so far.
class IBindStatusCallbackImpl::Callback final
    : public com::Object<Callback, IBindStatusCallback, IHttpNegotiate> {
public:
    // The callback holds `holder`, so that the object it loads into lives as long as the binding holds it.
    Callback(IBindStatusCallbackImpl& owner, bool asynchronous, IUnknown* holder) noexcept
        : owner_(owner), holder_(holder), asynchronous_(asynchronous) {}

    void ShowProgress(const std::wstring& url);
    void StopProgress() noexcept { progress_.StopProgressDialog(); }
    HRESULT DownloadBlocking(const std::wstring& url);
    HRESULT StartDownload(const std::wstring& url);

    STDMETHODIMP OnStartBinding(DWORD, IBinding* binding) override;
    STDMETHODIMP GetPriority(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP OnLowResource(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP OnProgress(ULONG progress, ULONG progressMax, ULONG, LPCWSTR) override;
    STDMETHODIMP OnStopBinding(HRESULT result, LPCWSTR) override;
    STDMETHODIMP GetBindInfo(DWORD* flags, BINDINFO*) override;
    STDMETHODIMP OnDataAvailable(DWORD notification, DWORD size, FORMATETC*, STGMEDIUM* medium) override;
    STDMETHODIMP OnObjectAvailable(REFIID, IUnknown*) override { return E_NOTIMPL; }

    STDMETHODIMP BeginningTransaction(LPCWSTR, LPCWSTR, DWORD, LPWSTR* additionalHeaders) override;
    STDMETHODIMP OnResponse(DWORD, LPCWSTR, LPCWSTR, LPWSTR* additionalHeaders) override;

private:
    HRESULT LoadStream(IStream& stream) noexcept;

    // E_ABORT when the user has cancelled.
    HRESULT ReportProgress(ULONG received) noexcept;

    IBindStatusCallbackImpl& owner_;
    const ComPtr<IUnknown> holder_;
    const bool asynchronous_;

    ProgressDialog progress_;
    ComPtr<IBinding> binding_;
    ComPtr<IStream> arriving_;  // what has come so far, and has not been loaded

    ULONG expectedSize_ = 0;  // 0 when the server has not told
    bool cancelled_ = false;
};

void IBindStatusCallbackImpl::Callback::ShowProgress(const std::wstring& url) {
    const HINSTANCE resources = EnsureResourceModule(GetUILanguage());
    // The download does not depend on its dialog.
    progress_.StartProgressDialog(LoadResourceString(resources, IDS_DOWNLOADING), GetDesktopWindow(), url,
                                  resources, IDA_DOWNLOADING);
}

HRESULT IBindStatusCallbackImpl::Callback::DownloadBlocking(const std::wstring& url) {
    ComPtr<IStream> stream;
    const HRESULT result = URLOpenBlockingStreamW(Identity(), url.c_str(), &stream, 0, this);
    if (cancelled_) return E_ABORT;
    RETURN_IF_FAILED(result);
    return stream ? LoadStream(*stream.Get()) : INET_E_DATA_NOT_AVAILABLE;
}

HRESULT IBindStatusCallbackImpl::Callback::StartDownload(const std::wstring& url) {
    ComPtr<IMoniker> moniker;
    RETURN_IF_FAILED(CreateURLMoniker(nullptr, url.c_str(), &moniker));
    ComPtr<IBindCtx> context;
    RETURN_IF_FAILED(CreateAsyncBindCtx(0, this, nullptr, &context));
    ComPtr<IStream> unused;  // the callbacks get it too
    RETURN_IF_FAILED(moniker->BindToStorage(context.Get(), nullptr, IID_PPV_ARGS(&unused)));
    return MK_S_ASYNCHRONOUS;
}

HRESULT IBindStatusCallbackImpl::Callback::LoadStream(IStream& stream) noexcept {
    progress_.StopProgressDialog();
    return owner_.LoadStream(stream);
}

HRESULT IBindStatusCallbackImpl::Callback::ReportProgress(ULONG received) noexcept {
    if (!progress_.IsShown() || progress_.UpdateProgress(received, expectedSize_)) return S_OK;

    cancelled_ = true;
    // A callback's E_ABORT alone does not end every binding.
    if (const ComPtr<IBinding> binding = binding_) binding->Abort();
    return E_ABORT;
}

STDMETHODIMP IBindStatusCallbackImpl::Callback::OnStartBinding(DWORD, IBinding* binding) {
    binding_ = binding;
    return S_OK;
}

STDMETHODIMP IBindStatusCallbackImpl::Callback::OnProgress(ULONG progress, ULONG progressMax, ULONG,
                                                           LPCWSTR) {
    expectedSize_ = progressMax;
    return ReportProgress(progress);
}

STDMETHODIMP IBindStatusCallbackImpl::Callback::OnStopBinding(HRESULT result, LPCWSTR) {
    progress_.StopProgressDialog();
    binding_ = nullptr;

    // Data that is all there at once may never be announced as the last. Nobody is left to tell of a failure.
    ComPtr<IStream> stream;
    stream.Swap(arriving_);
    if (stream && result == S_OK && !cancelled_) LoadStream(*stream.Get());
    return S_OK;
}

STDMETHODIMP IBindStatusCallbackImpl::Callback::GetBindInfo(DWORD* flags, BINDINFO*) {
    if (!flags) return E_POINTER;
    *flags = kBindFlags;
    if (asynchronous_) *flags |= BINDF_ASYNCHRONOUS;
    return S_OK;
}

// Wine's HTTP binding, unlike that of Windows, does not send the flag as its header, so it is asked for here
// as well. Where the binding sends it too, the request says the same twice.
STDMETHODIMP IBindStatusCallbackImpl::Callback::BeginningTransaction(LPCWSTR, LPCWSTR, DWORD,
                                                                     LPWSTR* additionalHeaders) {
    if (!additionalHeaders) return E_POINTER;
    *additionalHeaders = nullptr;
    return kBindFlags & BINDF_PRAGMA_NO_CACHE ? SHStrDupW(L"Pragma: no-cache\r\n", additionalHeaders) : S_OK;
}

STDMETHODIMP IBindStatusCallbackImpl::Callback::OnResponse(DWORD, LPCWSTR, LPCWSTR,
                                                           LPWSTR* additionalHeaders) {
    if (additionalHeaders) *additionalHeaders = nullptr;
    return S_OK;
}

// The stream's size tells nothing: it may be that of the whole file when only the start has come.
STDMETHODIMP IBindStatusCallbackImpl::Callback::OnDataAvailable(DWORD notification, DWORD size, FORMATETC*,
                                                                STGMEDIUM* medium) {
    if (cancelled_) return E_ABORT;
    RETURN_IF_FAILED(ReportProgress(size));
    if (!medium || medium->tymed != TYMED_ISTREAM || !medium->pstm) return S_OK;

    const bool complete = notification & BSCF_LASTDATANOTIFICATION;
    arriving_ = complete ? nullptr : medium->pstm;
    return complete ? LoadStream(*medium->pstm) : S_OK;
}

// Its own callback must not hold the object, which would then never go.
IBindStatusCallbackImpl::IBindStatusCallbackImpl() : own_(com::Make<Callback>(*this, false, nullptr)) {}

IBindStatusCallbackImpl::~IBindStatusCallbackImpl() = default;

HRESULT IBindStatusCallbackImpl::Download(std::wstring_view url, DownloadOptions options,
                                          const std::function<HRESULT()>& loadFile) noexcept {
    return com::Guard([&] {
        if (url.empty()) return E_INVALIDARG;
        const std::wstring text(url);
        if (!PathIsURLW(text.c_str())) return PathFileExistsW(text.c_str()) ? loadFile() : INET_E_INVALID_URL;

        const auto callback = com::Make<Callback>(*this, options.asynchronous, this);
        if (options.showProgress) callback->ShowProgress(text);
        const HRESULT result =
            options.asynchronous ? callback->StartDownload(text) : callback->DownloadBlocking(text);
        if (result != MK_S_ASYNCHRONOUS) callback->StopProgress();
        return result;
    });
}

HRESULT IBindStatusCallbackImpl::LoadStream(IStream& stream) noexcept {
    RETURN_IF_FAILED(CheckCompoundFileLength(&stream));
    RETURN_IF_FAILED(stream.Seek({}, STREAM_SEEK_SET, nullptr));
    CGlobalStorage block;
    RETURN_IF_FAILED(block.LoadFromStream(&stream));
    // An empty block would open as a new compound file, and so pass for one.
    if (GlobalSize(block.Get()) == 0) return STG_E_INVALIDHEADER;

    ComPtr<IStorage> storage;
    RETURN_IF_FAILED(block.GetStorage(storage));
    return com::Guard([&] { return LoadDownload(storage.Get()); });
}

STDMETHODIMP IBindStatusCallbackImpl::OnStartBinding(DWORD reserved, IBinding* binding) {
    return own_->OnStartBinding(reserved, binding);
}

STDMETHODIMP IBindStatusCallbackImpl::OnProgress(ULONG progress, ULONG progressMax, ULONG status,
                                                 LPCWSTR text) {
    return own_->OnProgress(progress, progressMax, status, text);
}

STDMETHODIMP IBindStatusCallbackImpl::OnStopBinding(HRESULT result, LPCWSTR error) {
    return own_->OnStopBinding(result, error);
}

STDMETHODIMP IBindStatusCallbackImpl::GetBindInfo(DWORD* flags, BINDINFO* info) {
    return own_->GetBindInfo(flags, info);
}

STDMETHODIMP IBindStatusCallbackImpl::OnDataAvailable(DWORD notification, DWORD size, FORMATETC* format,
                                                      STGMEDIUM* medium) {
    return own_->OnDataAvailable(notification, size, format, medium);
}

}  // namespace vantrel
