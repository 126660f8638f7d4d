#include "luminaire/download.h"

#include <shlwapi.h>

#include "com/result.h"
#include "com/scope_exit.h"
#include "frame/host_settings.h"
#include "frame/resource_ids.h"
#include "frame/resource_module.h"
#include "storage/compound_file_length.h"
#include "storage/global_storage.h"

namespace vantrel {

HRESULT IBindStatusCallbackImpl::Download(std::wstring_view url, DownloadOptions options,
                                          const std::function<HRESULT()>& loadFile) noexcept {
    return com::Guard([&] {
        if (url.empty()) return E_INVALIDARG;
        const std::wstring text(url);
        if (!PathIsURLW(text.c_str())) return PathFileExistsW(text.c_str()) ? loadFile() : INET_E_INVALID_URL;

        cancelled_ = false;
        if (options.showProgress) ShowProgress(text);
        const HRESULT result = options.asynchronous ? StartDownload(text) : DownloadBlocking(text);
        if (result != MK_S_ASYNCHRONOUS) progress_.StopProgressDialog();
        return result;
    });
}

void IBindStatusCallbackImpl::ShowProgress(const std::wstring& url) {
    const HINSTANCE resources = EnsureResourceModule(GetUILanguage());
    // The download does not depend on its dialog.
    progress_.StartProgressDialog(LoadResourceString(resources, IDS_DOWNLOADING), GetDesktopWindow(), url,
                                  resources, IDA_DOWNLOADING);
}

HRESULT IBindStatusCallbackImpl::DownloadBlocking(const std::wstring& url) {
    ComPtr<IStream> stream;
    const HRESULT result = URLOpenBlockingStreamW(this, url.c_str(), &stream, 0, this);
    if (cancelled_) return E_ABORT;
    RETURN_IF_FAILED(result);
    return stream ? LoadStream(*stream.Get()) : INET_E_DATA_NOT_AVAILABLE;
}

HRESULT IBindStatusCallbackImpl::StartDownload(const std::wstring& url) {
    ComPtr<IMoniker> moniker;
    RETURN_IF_FAILED(CreateURLMoniker(nullptr, url.c_str(), &moniker));
    ComPtr<IBindCtx> context;
    RETURN_IF_FAILED(CreateAsyncBindCtx(0, this, nullptr, &context));

    startingAsynchronously_ = true;
    const com::ScopeExit started([this] { startingAsynchronously_ = false; });
    ComPtr<IStream> unused;  // the callbacks get it too
    RETURN_IF_FAILED(moniker->BindToStorage(context.Get(), nullptr, IID_PPV_ARGS(&unused)));
    return MK_S_ASYNCHRONOUS;
}

HRESULT IBindStatusCallbackImpl::LoadStream(IStream& stream) noexcept {
    progress_.StopProgressDialog();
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

HRESULT IBindStatusCallbackImpl::ReportProgress(ULONG received) noexcept {
    if (!progress_.IsShown() || progress_.UpdateProgress(received, expectedSize_)) return S_OK;

    cancelled_ = true;
    // A callback's E_ABORT alone does not end every binding.
    if (const ComPtr<IBinding> binding = binding_) binding->Abort();
    return E_ABORT;
}

STDMETHODIMP IBindStatusCallbackImpl::OnStartBinding(DWORD, IBinding* binding) {
    binding_ = binding;
    return S_OK;
}

STDMETHODIMP IBindStatusCallbackImpl::OnProgress(ULONG progress, ULONG progressMax, ULONG, LPCWSTR) {
    expectedSize_ = progressMax;
    return ReportProgress(progress);
}

STDMETHODIMP IBindStatusCallbackImpl::OnStopBinding(HRESULT result, LPCWSTR) {
    progress_.StopProgressDialog();
    binding_ = nullptr;

    // Data that is all there at once may never be announced as the last. Nobody is left to tell of a failure.
    ComPtr<IStream> stream;
    stream.Swap(arriving_);
    if (stream && result == S_OK && !cancelled_) LoadStream(*stream.Get());
    return S_OK;
}

STDMETHODIMP IBindStatusCallbackImpl::GetBindInfo(DWORD* flags, BINDINFO*) {
    if (!flags) return E_POINTER;
    *flags = BINDF_GETNEWESTVERSION | BINDF_PRAGMA_NO_CACHE;
    if (startingAsynchronously_) *flags |= BINDF_ASYNCHRONOUS;
    return S_OK;
}

// The stream's size tells nothing: it may be that of the whole file when only the start has come.
STDMETHODIMP IBindStatusCallbackImpl::OnDataAvailable(DWORD notification, DWORD size, FORMATETC*,
                                                      STGMEDIUM* medium) {
    if (cancelled_) return E_ABORT;
    RETURN_IF_FAILED(ReportProgress(size));
    if (!medium || medium->tymed != TYMED_ISTREAM || !medium->pstm) return S_OK;

    const bool complete = notification & BSCF_LASTDATANOTIFICATION;
    arriving_ = complete ? nullptr : medium->pstm;
    return complete ? LoadStream(*medium->pstm) : S_OK;
}

}  // namespace vantrel
