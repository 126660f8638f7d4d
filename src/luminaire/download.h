// Fetching a compound file by its URL.
#pragma once

#include <windows.h>

#include <urlmon.h>

#include <functional>
#include <string>
#include <string_view>

#include "com/object.h"
#include "frame/progress_dialog.h"

namespace vantrel {

// The part of an object that downloads what it loads. The object is its own bind-status callback, so a
// download that is under way keeps it alive.
class IBindStatusCallbackImpl : public com::Implements<IBindStatusCallback> {
public:
    STDMETHODIMP OnStartBinding(DWORD, IBinding* binding) override;
    STDMETHODIMP GetPriority(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP OnLowResource(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP OnProgress(ULONG progress, ULONG progressMax, ULONG, LPCWSTR) override;
    STDMETHODIMP OnStopBinding(HRESULT result, LPCWSTR) override;
    STDMETHODIMP GetBindInfo(DWORD* flags, BINDINFO*) override;
    STDMETHODIMP OnDataAvailable(DWORD notification, DWORD size, FORMATETC*, STGMEDIUM* medium) override;
    STDMETHODIMP OnObjectAvailable(REFIID, IUnknown*) override { return E_NOTIMPL; }

protected:
    struct DownloadOptions {
        bool asynchronous = false;
        bool showProgress = false;
    };

    ~IBindStatusCallbackImpl() = default;

    // Fetches the URL and passes it to LoadDownload; E_ABORT when the user cancels. An asynchronous download
    // gives MK_S_ASYNCHRONOUS, and is loaded from the thread's message loop once all of it has come.
    //
    // A text that is no URL but the name of an existing file gives the result of `loadFile` instead.
    HRESULT Download(std::wstring_view url, DownloadOptions options,
                     const std::function<HRESULT()>& loadFile) noexcept;

    // Takes over the content of the downloaded file, or changes nothing. It may throw.
    virtual HRESULT LoadDownload(IStorage* storage) = 0;

private:
    void ShowProgress(const std::wstring& url);
    HRESULT DownloadBlocking(const std::wstring& url);
    HRESULT StartDownload(const std::wstring& url);
    HRESULT LoadStream(IStream& stream) noexcept;

    // E_ABORT when the user has cancelled.
    HRESULT ReportProgress(ULONG received) noexcept;

    // Downloads may overlap. These are those of the latest, until any of them ends.
    ProgressDialog progress_;
    ComPtr<IBinding> binding_;
    ComPtr<IStream> arriving_;  // what has come so far, and has not been loaded

    ULONG expectedSize_ = 0;  // 0 when the server has not told
    bool cancelled_ = false;
    bool startingAsynchronously_ = false;
};

}  // namespace vantrel
