#pragma once

#include "standins/model/photometry.h"
#include "standins/model/properties.h"

namespace model_standin {

// Keeps IES and EULUMDAT files as EULUMDAT, and the other formats as they came.
class PhotometricObj final
    : public com::Object<PhotometricObj, com::Dual<IPhotometricObjModel, IPhotometricObj>, Node> {
public:
    // Nothing for a format that is only carried.
    std::optional<Photometry> Parse() const;

    PROPERTY(double, PhotometricValue1)
    PROPERTY(BSTR, PhotometricFileName)

    STDMETHODIMP LoadFile(BSTR path) override;
    STDMETHODIMP LoadFromVariant(VARIANT* bytes) override;
    STDMETHODIMP PhotometricData(long format, VARIANT* bytes) override;
    STDMETHODIMP GetDiagram(long format, long type, VARIANT* bytes) override;

private:
    HRESULT LoadBytes(const com::Bytes& bytes);
};

}  // namespace model_standin
