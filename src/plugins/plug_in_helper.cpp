#include "plugins/plug_in_helper.h"

#include <shlwapi.h>

#include <algorithm>
#include <iterator>

#include "plugins/host_presence.h"

namespace vantrel {
namespace {

HRESULT CheckNames(std::initializer_list<BSTR> names) noexcept {
    return std::ranges::any_of(names, [](BSTR name) { return com::View(name).empty(); }) ? E_INVALIDARG
                                                                                         : S_OK;
}

HRESULT CheckArguments(std::initializer_list<BSTR> names, const void* out) noexcept {
    RETURN_IF_FAILED(CheckNames(names));
    return out ? S_OK : E_POINTER;
}

}  // namespace

STDMETHODIMP CPlugInHelper::FileExists(BSTR bstrFilename, long* pbExists) {
    RETURN_IF_FAILED(CheckArguments({bstrFilename}, pbExists));
    return com::Return(PathFileExistsW(bstrFilename) != FALSE, pbExists);
}

STDMETHODIMP CPlugInHelper::DeleteFile(BSTR bstrFilename, long* pbDeleted) {
    RETURN_IF_FAILED(CheckArguments({bstrFilename}, pbDeleted));
    return com::Return(::DeleteFileW(bstrFilename), pbDeleted);
}

STDMETHODIMP CPlugInHelper::IsOrreloInstalled(long* pbInstalled) {
    return com::Guard([&] { return com::Return(IsHostInstalled(), pbInstalled); });
}

STDMETHODIMP CPlugInHelper::IsOrreloRunning(long* pbRunning) {
    if (!pbRunning) return E_POINTER;
    return com::Guard([&] { return com::Return(IsHostRunning(), pbRunning); });
}

STDMETHODIMP CPlugInHelper::WriteProfileString(BSTR bstrFilename, BSTR bstrSectionName, BSTR bstrValueName,
                                               BSTR bstrValue) {
    RETURN_IF_FAILED(CheckNames({bstrFilename, bstrSectionName, bstrValueName, bstrValue}));
    const BOOL written = WritePrivateProfileStringW(bstrSectionName, bstrValueName, bstrValue, bstrFilename);
    return written ? S_OK : com::LastError();
}

STDMETHODIMP CPlugInHelper::ReadProfileString(BSTR bstrFilename, BSTR bstrSectionName, BSTR bstrValueName,
                                              BSTR* pbstrValue) {
    RETURN_IF_FAILED(CheckArguments({bstrFilename, bstrSectionName, bstrValueName}, pbstrValue));
    wchar_t value[1000] = L"";
    GetPrivateProfileStringW(bstrSectionName, bstrValueName, L"", value, std::size(value), bstrFilename);
    return com::Return(value, pbstrValue);
}

STDMETHODIMP CPlugInHelper::OpenFile(BSTR bstrFilename, long bWrite, long* pHandle) {
    RETURN_IF_FAILED(CheckArguments({bstrFilename}, pHandle));
    *pHandle = 0;
    return com::Guard([&] {
        *pHandle = bWrite ? files_.OpenForWriting(bstrFilename, LineWriter::Mode::kAppend)
                          : files_.OpenForReading(bstrFilename);
        return S_OK;
    });
}

STDMETHODIMP CPlugInHelper::CreateFile(BSTR bstrFilename, long* pHandle) {
    RETURN_IF_FAILED(CheckArguments({bstrFilename}, pHandle));
    return com::Guard([&] {
        const long handle = files_.OpenForWriting(bstrFilename, LineWriter::Mode::kReplace);
        return handle != 0 ? com::Return(handle, pHandle) : E_FAIL;
    });
}

STDMETHODIMP CPlugInHelper::WriteLine(long lHandle, BSTR bstrLine) {
    return com::Guard([&] { return files_.WriteLine(lHandle, com::View(bstrLine)); });
}

STDMETHODIMP CPlugInHelper::ReadLine(long lHandle, VARIANT* pLine, long* pOK) {
    if (!pLine || !pOK) return E_POINTER;
    return com::Guard([&] {
        std::optional<std::wstring> line;
        RETURN_IF_FAILED(files_.ReadLine(lHandle, line));
        VariantClear(pLine);  // a script passes the variable that holds the line before
        *pLine = (line ? com::Variant(*line) : com::Variant()).Detach();
        return com::Return(line.has_value(), pOK);
    });
}

}  // namespace vantrel
