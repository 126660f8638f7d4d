// The members that are not built yet.

#include "luminaire/uld_creator.h"

namespace vantrel {

STDMETHODIMP CULDCreator::CreateLampDataFromDatabase(BSTR, long, BSTR, long, IDispatch**) {
    return E_NOTIMPL;
}

STDMETHODIMP CULDCreator::CreateFromFile(BSTR, IDispatch**) {
    return E_NOTIMPL;
}

STDMETHODIMP CULDCreator::CreateFromURL(BSTR, long, long, IDispatch**) {
    return E_NOTIMPL;
}

STDMETHODIMP CULDCreator::LoadPhotometricObjFromFile(BSTR) {
    return E_NOTIMPL;
}

STDMETHODIMP CULDCreator::SaveULD(BSTR) {
    return E_NOTIMPL;
}

STDMETHODIMP CULDCreator::SendToUserDatabase(long*) {
    return E_NOTIMPL;
}

STDMETHODIMP CULDCreator::SendToProject(long*) {
    return E_NOTIMPL;
}

STDMETHODIMP CULDCreator::SendToASPResponse(IDispatch*) {
    return E_NOTIMPL;
}

}  // namespace vantrel
