/*
 * Declares the light source node, whose children are lamps and a photometric object. The macro
 * properties go straight to the values that Node stores, while the methods spelled out check
 * arguments, build children or search the tree. LoadFile and LoadFromVariant differ in where the
 * photometry comes from, and both end in Equip.
 */
#pragma once

#include "standins/model/photometric_obj.h"

namespace model_standin {

// MakeChild creates this class for kLights and for kEmergencyLights alike, so it is the parent's
// list that tells the two apart.
class LightEmittingObj final
    : public com::Object<LightEmittingObj, com::Dual<ILightEmittingObjModelDb, ILightEmittingObjModel>,
                         ILightEmittingObjLampData, ILightEmittingObjLampUpdate, Node> {
public:
    // Presets LampUpdateFlags and LampUpdateFlags2, and writes no other value.
    LightEmittingObj();

    // Takes a loaded photometric object, and a lamp data for each of its file's sets of lamps.
    HRESULT Equip(const ComPtr<PhotometricObj>& photometry);

    PROPERTY(BSTR, LightEmittingObjString1)
    PROPERTY(long, LightEmittingObjFlag1)
    PROPERTY(long, LightEmittingObjNumber1)
    PROPERTY(long, LightEmittingObjNumber2)
    PROPERTY(long, LightEmittingObjNumber3)
    PROPERTY(long, LightEmittingObjNumber4)
    PROPERTY(double, LightEmittingObjValue1)
    PROPERTY(double, LightEmittingObjValue2)
    PROPERTY(double, LightEmittingObjValue3)
    PROPERTY(double, LightEmittingObjValue4)
    PROPERTY(double, LightEmittingObjValue5)
    PROPERTY(double, LightEmittingObjValue6)
    PROPERTY(double, LightEmittingObjValue7)
    PROPERTY(double, LightEmittingObjValue8)
    PROPERTY(double, LightEmittingObjValue9)
    PROPERTY(double, LightEmittingObjValue10)
    PROPERTY(double, LightEmittingObjValue11)
    PROPERTY(double, LightEmittingObjValue12)
    PROPERTY(double, LightEmittingObjValue13)
    PROPERTY(double, LightEmittingObjValue14)
    PROPERTY(double, LightEmittingObjValue15)
    PROPERTY(Vector3, LightEmittingObjVector1)
    PROPERTY(Vector3, LightEmittingObjVector2)
    PROPERTY(Vector3, LightEmittingObjVector3)
    PROPERTY(long, LampUpdateFlags)
    PROPERTY(long, LampUpdateFlags2)
    NUMBER_ARRAY(MaintenanceFactorAxis)
    CHILD_LIST(ILampData, LampData, kLamps)

    STDMETHODIMP GetLampData(long index, ILampDataModel** lamp) override;
    STDMETHODIMP RemoveLampData(long index) override;
    STDMETHODIMP LoadFile(BSTR path) override;
    STDMETHODIMP LoadFromVariant(VARIANT* bytes) override;
    STDMETHODIMP AddPhotometricObj(IPhotometricObj* photometry) override;
    STDMETHODIMP get_PhotometricObj(IPhotometricObj** photometry) override;
    // Passed on to the photometric child, which is where the format is interpreted.
    STDMETHODIMP PhotometricData(long format, VARIANT* bytes) override;
    // Takes the same formats as PhotometricData and replaces a file that already exists at the
    // path.
    STDMETHODIMP SavePhotometry(BSTR path, long format) override;
    STDMETHODIMP get_ParentDataItem(IDataItemModel** item) override;
    // Depends on the lights that come earlier in the tree, so the number can change when one of
    // them is added or removed.
    STDMETHODIMP get_LightEmittingObjFileNumber(long* number) override;
    // Each kind, from 0 to 3, has a series of its own, and setting one leaves the others alone.
    STDMETHODIMP SetMaintenanceFactorSeries(long kind, long count, const double* values) override;
    STDMETHODIMP MaintenanceFactorSeries(long kind, long* count, double** values) override;
    STDMETHODIMP get_LampSelectionRecords(VARIANT* records) override;
    // Takes the complete list, which replaces the stored one and is not merged with it.
    STDMETHODIMP put_LampSelectionRecords(VARIANT records) override;
};

}  // namespace model_standin
