// Loading and saving the helper: files, URLs and storages.

#include <shlwapi.h>

#include "frame/error_log.h"
#include "luminaire/update/sld_helper.h"
#include "storage/compound_file_length.h"

namespace vantrel {
namespace {

HRESULT OpenWholeFile(const wchar_t* name, DWORD mode, ComPtr<IStorage>& file) noexcept {
    ComPtr<IStream> bytes;
    RETURN_IF_FAILED(SHCreateStreamOnFileW(name, STGM_READ | STGM_SHARE_DENY_NONE, &bytes));
    RETURN_IF_FAILED(CheckCompoundFileLength(bytes.Get()));
    bytes = nullptr;  // `mode` may admit no other reader
    return StgOpenStorageEx(name, mode, STGFMT_DOCFILE, 0, nullptr, nullptr, IID_PPV_ARGS(&file));
}

}  // namespace

STDMETHODIMP CSLDHelper::LoadFile(BSTR bstrFilename) {
    if (com::View(bstrFilename).empty()) return E_INVALIDARG;
    if (!PathFileExistsW(bstrFilename)) return com::FromWin32(ERROR_FILE_NOT_FOUND);
    if (!PathMatchSpecW(bstrFilename, L"*.sld")) return E_INVALIDARG;

    const HRESULT result = Load(bstrFilename, STGM_SHARE_EXCLUSIVE);
    return FAILED(result) ? LogError(bstrFilename, result, "SLDHelper::IPersistFile::Load") : result;
}

STDMETHODIMP CSLDHelper::LoadURL(BSTR bstrURL, long bAsynchronous, long bShowUI) {
    const DownloadOptions options{.asynchronous = bAsynchronous != 0, .showProgress = bShowUI != 0};
    RETURN_IF_FAILED(Download(com::View(bstrURL), options, [&] { return LoadFile(bstrURL); }));
    return S_OK;
}

STDMETHODIMP CSLDHelper::SaveFile(BSTR bstrFilename) {
    return com::View(bstrFilename).empty() ? E_INVALIDARG : Save(bstrFilename, TRUE);
}

STDMETHODIMP CSLDHelper::Load(IStorage* storage) {
    return com::Guard([&] { return storage ? update_.Load(*storage) : E_POINTER; });
}

STDMETHODIMP CSLDHelper::Save(IStorage* storage, BOOL) {
    return com::Guard([&] { return storage ? update_.Save(*storage) : E_POINTER; });
}

// Callers know E_NOINTERFACE as "this file is no update", whatever the reason.
STDMETHODIMP CSLDHelper::Load(LPCOLESTR fileName, DWORD mode) {
    return com::Guard([&] {
        if (!fileName) return E_POINTER;
        std::wstring name = fileName;
        ComPtr<IStorage> file;
        if (FAILED(OpenWholeFile(fileName, mode, file)) || FAILED(Load(file.Get()))) return E_NOINTERFACE;
        currentFile_ = std::move(name);
        return S_OK;
    });
}

STDMETHODIMP CSLDHelper::Save(LPCOLESTR fileName, BOOL) {
    return com::Guard([&] {
        const std::wstring name = fileName ? fileName : currentFile_;
        if (name.empty()) return STG_E_INVALIDNAME;

        TemporaryStorage file;
        RETURN_IF_FAILED(file.CreateBeside(name));
        if (FAILED(OleSave(this, file.Get(), FALSE))) return E_NOINTERFACE;
        return file.MoveTo(name);
    });
}

STDMETHODIMP CSLDHelper::GetCurFile(LPOLESTR* fileName) {
    return fileName ? SHStrDupW(currentFile_.c_str(), fileName) : E_POINTER;
}

}  // namespace vantrel
