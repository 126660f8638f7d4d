/*
 * Declares the lamp node, which can be built empty or from a lamp set. Most of its members are
 * property macros over the values that Node stores, so the two ways of building it differ just in
 * which values are already written. The methods spelled out at the end deal with what does not fit
 * a plain property: bytes, a child object, paired arrays and XML.
 */
#pragma once

#include "standins/model/photometry.h"
#include "standins/model/properties.h"

namespace model_standin {

// As a Node it can stand in the kLamps list of a light emitting object, and it keeps its own
// photometric object in its kPhotometry list.
class LampData final : public com::Object<LampData, com::Dual<ILampDataModelDb, ILampDataModel, ILampData>,
                                          ILampSpectrum, Node> {
public:
    // MakeChild needs this one, since it creates lamps without any data.
    LampData() = default;

    // The lamps that a photometric file names.
    explicit LampData(const LampSet& lamps);

    // The constructor from a lamp set writes the first five of these, and LampName and LampColor,
    // by the same names as strings. A rename has to be made in both places.
    PROPERTY(long, NrLamps)
    PROPERTY(double, Flux)
    PROPERTY(double, Load)
    PROPERTY(double, TotalLoad)
    PROPERTY(long, ColorRenderingIndex)
    PROPERTY(BSTR, ControlGear)
    PROPERTY(long, ControlGearNumber)
    PROPERTY(long, LampDataFlag1)
    PROPERTY(BSTR, LampDataString1)
    PROPERTY(BSTR, LampDataString2)
    PROPERTY(BSTR, LampDataString3)
    PROPERTY(BSTR, LampDataString4)
    PROPERTY(BSTR, LampDataString5)
    PROPERTY(long, LampDataNumber1)
    PROPERTY(long, LampDataNumber2)
    PROPERTY(long, LampDataNumber3)
    PROPERTY(long, LampDataNumber4)
    PROPERTY(long, LampDataNumber5)
    PROPERTY(long, LampDataNumber6)
    PROPERTY(long, LampDataNumber7)
    PROPERTY(double, LampDataValue1)
    PROPERTY(double, LampDataValue2)
    PROPERTY(double, LampDataValue3)
    PROPERTY(double, LampDataValue4)
    PROPERTY(double, LampDataValue5)
    PROPERTY(double, LampDataValue6)
    PROPERTY(double, LampDataValue7)
    PROPERTY(double, LampDataValue8)
    PROPERTY(double, LampDataValue9)
    PROPERTY(double, LampDataValue10)
    PROPERTY(double, LampDataValue11)
    PROPERTY(double, LampDataValue12)
    PROPERTY(double, LampDataValue13)
    PROPERTY(BSTR, PictureFile)
    PROPERTY(BSTR, SpectrumName)
    LANGUAGE_TEXT(LampName)
    LANGUAGE_TEXT(LampColor)
    LANGUAGE_TEXT(ArticleNo)
    LANGUAGE_TEXT(ArticleName)
    LANGUAGE_TEXT(Description)
    NUMBER_ARRAY(LampMaintenanceAxis)
    NUMBER_ARRAY(LampMaintenanceSeries1)
    NUMBER_ARRAY(LampMaintenanceSeries2)

    STDMETHODIMP SetPictureData(VARIANT* bytes) override;
    // Gives the bytes that SetPictureData stored. PictureFile is a separate value and plays no
    // part in it.
    STDMETHODIMP GetPictureData(VARIANT* bytes) override;
    STDMETHODIMP AttachPhotometricObj(IPhotometricObjModel* photometry) override;
    // Looks at position 0 of the list that AttachPhotometricObj adds to.
    STDMETHODIMP get_LampPhotometricObj(IPhotometricObj** photometry) override;
    // The wavelength and the value at the same position form a pair, and one count covers both
    // arrays.
    STDMETHODIMP SetSpectrumValues(long count, const long* wavelengths, const double* values) override;
    // All three pointers are required. An object without a spectrum answers S_FALSE.
    STDMETHODIMP SpectrumValues(long* count, long** wavelengths, double** values) override;
    STDMETHODIMP SaveXml(IDispatch* parent, IDispatch* document, IDispatch** node) override;
};

}  // namespace model_standin
