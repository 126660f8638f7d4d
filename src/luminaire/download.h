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

// The part of an object that downloads what it loads. Each download has a bind-status callback of its own,
// with its own dialog, binding, cancel and data, so that downloads may overlap; it holds the object until the
// binding lets it go.
//
// The object answers IBindStatusCallback as well: a binding that another starts with it loads into it, as a
// download without a dialog would.
class IBindStatusCallbackImpl : public com::Implements<IBindStatusCallback> {
public:
    STDMETHODIMP OnStartBinding(DWORD reserved, IBinding* binding) override;
    STDMETHODIMP GetPriority(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP OnLowResource(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP OnProgress(ULONG progress, ULONG progressMax, ULONG status, LPCWSTR text) override;
    STDMETHODIMP OnStopBinding(HRESULT result, LPCWSTR error) override;
    STDMETHODIMP GetBindInfo(DWORD* flags, BINDINFO* info) override;
    STDMETHODIMP OnDataAvailable(DWORD notification, DWORD size, FORMATETC* format,
                                 STGMEDIUM* medium) override;
    STDMETHODIMP OnObjectAvailable(REFIID, IUnknown*) override { return E_NOTIMPL; }

protected:
    struct DownloadOptions {
        bool asynchronous = false;
        bool showProgress = false;
    };

    IBindStatusCallbackImpl();
    ~IBindStatusCallbackImpl();

    // Fetches the URL and passes it to LoadDownload; E_ABORT when the user cancels. An asynchronous download
    // gives MK_S_ASYNCHRONOUS, and is loaded from the thread's message loop once all of it has come.
    //
    // A text that is no URL but the name of an existing file gives the result of `loadFile` instead.
    HRESULT Download(std::wstring_view url, DownloadOptions options,
                     const std::function<HRESULT()>& loadFile) noexcept;

    // Takes over the content of the downloaded file, or changes nothing. It may throw.
    virtual HRESULT LoadDownload(IStorage* storage) = 0;

private:
    class Callback;

    HRESULT LoadStream(IStream& stream) noexcept;

    // That of the bindings that others start.
    const ComPtr<Callback> own_;
};

}  // namespace vantrel
