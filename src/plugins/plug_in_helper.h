#pragma once

#include "com/connection_point.h"
#include "com/dual.h"
#include "com/object_safety.h"
#include "idl/vantrel.h"
#include "plugins/line_files.h"

namespace vantrel {

// Gives the scripts of HTML plug-ins what a page cannot reach by itself: files, and the state of the host.
class CPlugInHelper final
    : public com::Object<CPlugInHelper, com::Dual<IPlugInHelper>, com::EventSource<>, com::SafeForScripting> {
public:
    STDMETHODIMP FileExists(BSTR bstrFilename, long* pbExists) override;
    STDMETHODIMP DeleteFile(BSTR bstrFilename, long* pbDeleted) override;

    STDMETHODIMP IsOrreloInstalled(long* pbInstalled) override;
    STDMETHODIMP IsOrreloRunning(long* pbRunning) override;

    STDMETHODIMP WriteProfileString(BSTR bstrFilename, BSTR bstrSectionName, BSTR bstrValueName,
                                    BSTR bstrValue) override;
    STDMETHODIMP ReadProfileString(BSTR bstrFilename, BSTR bstrSectionName, BSTR bstrValueName,
                                   BSTR* pbstrValue) override;

    STDMETHODIMP OpenFile(BSTR bstrFilename, long bWrite, long* pHandle) override;
    STDMETHODIMP CreateFile(BSTR bstrFilename, long* pHandle) override;
    STDMETHODIMP CloseFile(long lHandle) override { return files_.Close(lHandle); }
    STDMETHODIMP WriteLine(long lHandle, BSTR bstrLine) override;
    STDMETHODIMP ReadLine(long lHandle, VARIANT* pLine, long* pOK) override;

private:
    LineFiles files_;
};

}  // namespace vantrel
