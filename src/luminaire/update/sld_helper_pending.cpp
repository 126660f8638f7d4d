// The members that are not built yet.

#include "luminaire/update/sld_helper.h"

namespace vantrel {

STDMETHODIMP CSLDHelper::CreateDatabaseDiff(BSTR, BSTR, BSTR, BSTR, BSTR) {
    return E_NOTIMPL;
}

STDMETHODIMP CSLDHelper::CreateFromDatabase(VARIANT, BSTR, BSTR, BSTR, BSTR) {
    return E_NOTIMPL;
}

STDMETHODIMP CSLDHelper::UpdatePlugIn(BSTR) {
    return E_NOTIMPL;
}

STDMETHODIMP CSLDHelper::UpdatePlugInDatabase(BSTR, BSTR, BSTR, BSTR, BSTR) {
    return E_NOTIMPL;
}

}  // namespace vantrel
