// The lamp data of a relational catalogue, with their texts, maintenance factors, spectra and photometry.

#include "frame/deployment.h"
#include "luminaire/optional_step.h"
#include "luminaire/reader/color_rendering.h"
#include "luminaire/reader/columns.h"
#include "luminaire/reader/query_family.h"
#include "luminaire/reader/relational_reader.h"
#include "luminaire/reader/spectrum_text.h"
#include "luminaire/reader/stored_photometry.h"

namespace vantrel {
namespace {

using I = ILampDataModelDb;

constexpr QueryFamily kLampDatas{
    .name = L"Get_LightEmittingObj_LampDatas", .newestVersion = 6, .lastVersionWithLanguage = 3};

void ReadLampDataTexts(const ProductReadContext& context, I& lamp, long id) {
    for (CReadQueryHelperBase rows(context.database, L"Get_LampData_Text", {id}); rows.NextRow();) {
        const long language = rows.ReadLong();
        PutTextColumns(rows, lamp, language, &I::put_LampName, &I::put_LampColor);
    }
}

void ReadLampDataMaintenanceFactors(const ProductReadContext& context, I& lamp, long id) {
    CReadQueryHelperBase rows(context.database, L"Get_LampData_MaintenanceFactors", {id});
    const auto [axis, first, second] = ReadSortedSeries<3>(rows);
    lamp.SetLampMaintenanceAxis(axis.size(), axis.data());
    lamp.SetLampMaintenanceSeries1(first.size(), first.data());
    lamp.SetLampMaintenanceSeries2(second.size(), second.data());
}

void ReadSpectrum(CQueryHelperBase& row, I& lamp) {
    const com::Bstr name(row.ReadString());
    std::vector<long> wavelengths;
    std::vector<double> values;
    if (!ParseSpectrumText(row.ReadString(), wavelengths, values)) return;
    if (FAILED(lamp.SetSpectrumValues(values.size(), wavelengths.data(), values.data()))) return;
    if (const auto spectrum = com::TryAs<ILampSpectrum>(&lamp)) spectrum->put_SpectrumName(name.Get());
}

// A lamp whose photometry cannot be had goes without.
void ReadPhotometry(CQueryHelperBase& row, I& lamp) {
    const std::wstring text = row.ReadString();
    ComPtr<IPhotometricObjModel> photometry;
    if (text.empty() || FAILED(com::CreateInstance(deployment::kPhotometricObjClass, photometry))) return;
    com::Variant bytes = StoredPhotometryBytes(text);
    if (SUCCEEDED(photometry->LoadFromVariant(&bytes))) lamp.AttachPhotometricObj(photometry.Get());
}

void ReadLampDataRow(const ProductReadContext& context, CQueryHelperBase& row, int version, I& lamp,
                     long language) {
    const bool hasTexts = version <= kLampDatas.lastVersionWithLanguage;
    const long lampCount = row.ReadLong();
    lamp.put_NrLamps(lampCount);
    PutColumns(row, lamp, &I::put_TotalLoad);
    if (hasTexts) PutTextColumns(row, lamp, language, &I::put_LampName);
    PutColumns(row, lamp, &I::put_Load);
    lamp.put_Flux(row.ReadDouble() * lampCount);  // the catalogue has the flux of one lamp
    if (hasTexts) PutTextColumns(row, lamp, language, &I::put_LampColor);
    lamp.put_ColorRenderingIndex(ColorRenderingIndexFromGroup(row.ReadString()));
    PutColumns(row, lamp, &I::put_LampDataValue1);
    lamp.put_LampDataNumber2(LAMPORIGIN_CATALOGUE);
    if (version < 2) return;

    const long id = row.ReadLong();
    Optionally([&] { ReadLampDataTexts(context, lamp, id); });
    if (version >= 3) {
        PutColumns(row, lamp, &I::put_LampDataValue2, &I::put_LampDataNumber1, &I::put_LampDataValue3);
        Optionally([&] { ReadLampDataMaintenanceFactors(context, lamp, id); });
    }
    if (version >= 5) ReadSpectrum(row, lamp);
    if (version >= 6) ReadPhotometry(row, lamp);
}

}  // namespace

void ReadLampDatas(const ProductReadContext& context, ILightEmittingObjModelDb& light, long lightId,
                   long language) {
    CReadQueryHelperBase rows(context.database);
    const int version = kLampDatas.Execute(rows, lightId, language);
    while (rows.NextRow()) {
        ComPtr<I> lamp;
        com::ThrowIfFailed(com::CreateInstance(deployment::kLampDataClass, lamp));
        ReadLampDataRow(context, rows, version, *lamp.Get(), language);
        light.AddLampData(lamp.Get());
    }
}

}  // namespace vantrel
