#include "luminaire/reader/lamp_reader.h"

#include <optional>
#include <vector>

#include "com/bstr.h"
#include "com/path.h"
#include "database/lamp_queries.h"
#include "frame/deployment.h"
#include "luminaire/optional_step.h"
#include "luminaire/reader/stored_photometry.h"

// What the lamp data answers is not looked at: a lamp is handed out with whatever could be set.

namespace vantrel {
namespace {

using com::Bstr;

std::optional<LampRow> FirstRow(auto&& query) {
    return query.NextRow() ? std::optional(query.ReadRow()) : std::nullopt;
}

// The row's own text comes first; the file stands in when there is none, or it cannot be loaded.
void PutPhotometry(const LampReadContext& context, const LampRow& row, ILampDataModel& lamp) {
    if (row.photometryText.empty() && row.photometryFile.empty()) return;
    ComPtr<IPhotometricObjModel> photometry;
    if (FAILED(com::CreateInstance(deployment::kPhotometricObjClass, photometry))) return;

    bool loaded = false;
    if (!row.photometryText.empty()) {
        com::Variant bytes = StoredPhotometryBytes(row.photometryText);
        loaded = SUCCEEDED(photometry->LoadFromVariant(&bytes));
    }
    if (!loaded && !row.photometryFile.empty()) {
        const Bstr path(com::CombinePath(context.photometryFolder, row.photometryFile));
        loaded = SUCCEEDED(photometry->LoadFile(path.Get()));
    }
    if (loaded) lamp.AttachPhotometricObj(photometry.Get());
}

void PutPicture(const LampReadContext& context, const LampRow& row, ILampDataModel& lamp) {
    bool refused = false;
    if (!row.picture.empty()) {
        com::Variant bytes = com::Variant::ByteArray(row.picture);
        refused = FAILED(lamp.SetPictureData(&bytes));
    }
    if (refused || !row.pictureFile.empty()) {
        lamp.put_PictureFile(Bstr(com::CombinePath(context.pictureFolder, row.pictureFile)).Get());
    }
}

void PutLampRow(const LampReadContext& context, const LampRow& row, long lampId, long lampCount,
                bool hasControlGear, ILampDataModel& lamp) {
    lamp.put_NrLamps(lampCount);
    lamp.put_Flux(lampCount * row.flux);
    lamp.put_LampDataValue1(row.value14);
    lamp.put_TotalLoad(lampCount * row.load + row.controlGearLoad);
    lamp.put_Load(row.load);
    lamp.put_ColorRenderingIndex(row.number15);
    lamp.put_LampDataNumber1(row.number29);
    lamp.put_LampDataValue2(row.value1);
    lamp.put_LampDataString1(Bstr(context.manufacturer).Get());
    lamp.put_LampDataString2(Bstr(row.string8).Get());
    lamp.put_LampDataFlag1(1);
    lamp.put_LampDataString3(Bstr(row.string9).Get());
    lamp.put_ControlGear(hasControlGear ? Bstr(row.controlGear).Get() : nullptr);
    lamp.put_LampDataValue4(row.value12);
    lamp.put_LampDataValue5(row.value27);
    lamp.put_LampDataValue6(row.value28);
    lamp.put_LampDataNumber5(row.number10);
    PutPhotometry(context, row, lamp);
    PutPicture(context, row, lamp);
    lamp.put_LampDataNumber3(lampId);
    lamp.put_LampDataNumber4(row.number0);
    lamp.put_LampDataValue7(row.value4);
    lamp.put_LampDataNumber6(row.number23);
    lamp.put_LampDataNumber7(row.number24);
    lamp.put_LampDataValue8(row.value16);
    lamp.put_LampDataValue9(row.value17);
    lamp.put_LampDataValue10(row.value18);
    lamp.put_LampDataValue11(row.value19);
    lamp.put_LampDataString4(Bstr(row.string20).Get());
    lamp.put_LampDataValue12(row.value21);
    lamp.put_LampDataString5(Bstr(row.string22).Get());
    lamp.put_LampDataValue13(row.value26);
    lamp.put_ControlGearNumber(row.controlGearNumber);
}

void ReadLampTexts(const CDatabaseBase& database, long lampId, ILampDataModel& lamp) {
    for (CGetText rows(database, lampId); rows.NextRow();) {
        const LampTextRow row = rows.ReadRow();
        lamp.put_LampName(row.language, Bstr(row.text2).Get());
        lamp.put_ArticleNo(row.language, Bstr(row.text1).Get());
        lamp.put_ArticleName(row.language, Bstr(row.text2).Get());
        lamp.put_Description(row.language, Bstr(row.text3).Get());
    }
}

void ReadLampColorText(const CDatabaseBase& database, long colorTextId, ILampDataModel& lamp) {
    for (CGetColorText rows(database, colorTextId); rows.NextRow();) {
        const ColorTextRow row = rows.ReadRow();
        lamp.put_LampColor(row.language, Bstr(row.text).Get());
    }
}

void ReadLampMaintenanceFactors(const CDatabaseBase& database, long lampId, ILampDataModel& lamp) {
    std::vector<double> axis, first, second;
    for (CGetMaintenanceFactors rows(database, lampId); rows.NextRow();) {
        const MaintenanceRow row = rows.ReadRow();
        axis.push_back(row.axis);
        first.push_back(row.factor1);
        second.push_back(row.factor2);
    }
    lamp.SetLampMaintenanceAxis(axis.size(), axis.data());
    lamp.SetLampMaintenanceSeries1(first.size(), first.data());
    lamp.SetLampMaintenanceSeries2(second.size(), second.data());
}

void ReadLampSpectrum(const CDatabaseBase& database, long lampId, ILampDataModel& lamp) {
    std::vector<long> wavelengths;
    std::vector<double> values;
    for (CGetSpectrum rows(database, lampId); rows.NextRow();) {
        const SpectrumRow row = rows.ReadRow();
        wavelengths.push_back(row.wavelength);
        values.push_back(row.value);
    }
    lamp.SetSpectrumValues(values.size(), wavelengths.data(), values.data());
}

}  // namespace

HRESULT BuildLampDataFromDatabase(long lampId, LampReadContext& context, long lampCount,
                                  std::wstring_view controlGearType) {
    return com::Guard([&] {
        const CDatabaseBase& database = context.database;
        const bool hasControlGear = CGetAllControlGearsFromLampID(database, lampId).NextRow();
        const auto row = hasControlGear ? FirstRow(CGetLampWithControlGear(database, controlGearType, lampId))
                                        : FirstRow(CGetLamp(database, lampId));
        if (!row) return com::FromWin32(ERROR_NOT_FOUND);

        RETURN_IF_FAILED(com::CreateInstance(deployment::kLampDataClass, context.lampData));
        ILampDataModel& lamp = *context.lampData.Get();
        PutLampRow(context, *row, lampId, lampCount, hasControlGear, lamp);
        Optionally([&] { ReadLampTexts(database, lampId, lamp); });
        Optionally([&] { ReadLampColorText(database, row->colorTextId, lamp); });
        Optionally([&] { ReadLampMaintenanceFactors(database, lampId, lamp); });
        Optionally([&] { ReadLampSpectrum(database, lampId, lamp); });
        return S_OK;
    });
}

}  // namespace vantrel
