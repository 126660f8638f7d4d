// The light-emitting objects of a relational catalogue, with their photometry, maintenance factors and lamp
// selections.

#include <windows.h>

#include <shlwapi.h>

#include "frame/deployment.h"
#include "frame/error_log.h"
#include "frame/lamp_selection_data.h"
#include "luminaire/file_names.h"
#include "luminaire/optional_step.h"
#include "luminaire/reader/columns.h"
#include "luminaire/reader/relational_reader.h"
#include "luminaire/reader/stored_photometry.h"

namespace vantrel {
namespace {

using I = ILightEmittingObjModelDb;

// The columns of versions 1 and 2, in their order. They wait here until the photometry is loaded, so that the
// catalogue's values prevail over what the object takes from that.
struct LightRow {
    long id;
    std::wstring string1;
    double value1, value2, value3, value4, value5, value6, value7;
    long number1;
    Vector3 vector1, vector2, vector3;
    double value8;
    std::wstring photometryFile;
    long number2;
    bool emergency;

    double value9 = 0, value10 = 0, value11 = 0, value12 = 0;
    double photometricValue1 = 0;
    std::wstring photometryText = {};
};

// The columns of the later versions go straight into the object.
LightRow ReadLightRow(CQueryHelperBase& row, int version, I& light) {
    LightRow held{
        .id = row.ReadLong(),
        .string1 = row.ReadString(),
        .value1 = row.ReadDouble(),
        .value2 = row.ReadDouble(),
        .value3 = row.ReadDouble(),
        .value4 = row.ReadDouble(),
        .value5 = row.ReadDouble(),
        .value6 = row.ReadDouble(),
        .value7 = row.ReadDouble(),
        .number1 = row.ReadLong(),
        .vector1 = ReadVector(row),
        .vector2 = ReadVector(row),
        .vector3 = ReadVector(row),
        .value8 = row.ReadDouble(),
        .photometryFile = row.ReadString(),
        .number2 = row.ReadLong(),
        .emergency = row.ReadLong() != 0,
    };
    if (version >= 2) {
        for (double* value : {&held.value9, &held.value10, &held.value11, &held.value12}) {
            *value = row.ReadDouble();
        }
        held.photometricValue1 = row.ReadDouble();
        held.photometryText = row.ReadString();
    }
    if (version >= 3)
        PutColumns(row, light, &I::put_LightEmittingObjNumber3, &I::put_LightEmittingObjValue13);
    if (version >= 4) {
        light.put_LightEmittingObjFlag1(row.ReadLong() != 0);
        PutColumns(row, light, &I::put_LightEmittingObjNumber4);
    }
    if (version >= 5)
        PutColumns(row, light, &I::put_LightEmittingObjValue14, &I::put_LightEmittingObjValue15);
    return held;
}

// Null when stored photometry could not be loaded.
ComPtr<IPhotometricObj> PhotometryOf(I& light) {
    ComPtr<IPhotometricObj> photometry;
    return SUCCEEDED(light.get_PhotometricObj(&photometry)) ? photometry : nullptr;
}

void PutLightRow(const LightRow& row, int version, I& light) {
    light.put_LightEmittingObjString1(com::Bstr(row.string1).Get());
    light.put_LightEmittingObjValue1(row.value1);
    light.put_LightEmittingObjValue2(row.value2);
    light.put_LightEmittingObjValue3(row.value3);
    light.put_LightEmittingObjValue4(row.value4);
    light.put_LightEmittingObjValue5(row.value5);
    light.put_LightEmittingObjValue6(row.value6);
    light.put_LightEmittingObjValue7(row.value7);
    light.put_LightEmittingObjNumber1(row.number1);
    light.put_LightEmittingObjVector1(row.vector1);
    light.put_LightEmittingObjVector2(row.vector2);
    light.put_LightEmittingObjVector3(row.vector3);
    light.put_LightEmittingObjValue8(row.value8);
    light.put_LightEmittingObjNumber2(row.number2);
    if (version < 2) return;
    light.put_LightEmittingObjValue9(row.value9);
    light.put_LightEmittingObjValue10(row.value10);
    light.put_LightEmittingObjValue11(row.value11);
    light.put_LightEmittingObjValue12(row.value12);
    if (const auto photometry = PhotometryOf(light)) photometry->put_PhotometricValue1(row.photometricValue1);
}

// A photometric file names lamps of its own, but the catalogue's are the ones on sale.
void RemoveLampDatas(I& light) {
    long count = 0;
    if (FAILED(light.get_LampDataCount(&count))) return;
    while (count > 0) light.RemoveLampData(--count);
}

template <class Object>
void LoadFile(Object& object, const std::wstring& path, std::string_view logContext) {
    const HRESULT result = object.LoadFile(com::Bstr(path).Get());
    if (FAILED(result)) throw com::Error(LogError(path.c_str(), result, logContext));
}

void LoadStoredPhotometry(const LightRow& row, I& light) {
    com::Variant bytes = StoredPhotometryBytes(row.photometryText);
    light.LoadFromVariant(&bytes);  // if it fails, the object has no photometry
    RemoveLampDatas(light);
    if (const auto photometry = PhotometryOf(light)) {
        photometry->put_PhotometricFileName(com::Bstr(row.photometryFile).Get());
    }
}

void LoadPhotometryFile(const ProductReadContext& context, const LightRow& row, I& light) {
    const std::wstring folder = context.photometryFolder.empty()
                                    ? DefaultPhotometryFolder(context.database.GetFileName())
                                    : context.photometryFolder;
    const std::wstring path = JoinPath(folder, row.photometryFile);
    if (PathMatchSpecW(path.c_str(), L"*.xml")) {
        ComPtr<IPhotometricObj> photometry;
        com::ThrowIfFailed(com::CreateInstance(deployment::kPhotometricObjClass, photometry));
        LoadFile(*photometry.Get(), path, "PhotometricObj::LoadFile");
        photometry->put_PhotometricValue1(row.photometricValue1);
        light.AddPhotometricObj(photometry.Get());
    } else {
        LoadFile(light, path, "LightEmittingObj::LoadFile");
        RemoveLampDatas(light);
    }
}

void ReadLightEmittingObjMaintenanceFactors(const ProductReadContext& context, I& light, long id) {
    constexpr long kKinds = 4;
    CReadQueryHelperBase rows(context.database, L"Get_LightEmittingObj_MaintenanceFactors", {id});
    const auto series = ReadSortedSeries<1 + kKinds>(rows);
    const long count = series[0].size();
    if (count == 0) return;
    light.SetMaintenanceFactorAxis(count, series[0].data());
    for (long kind = 0; kind < kKinds; ++kind) {
        light.SetMaintenanceFactorSeries(kind, count, series[1 + kind].data());
    }
}

void ReadLampSelectionData(const ProductReadContext& context, I& light, long id) {
    std::vector<LampSelectionData> records;
    CReadQueryHelperBase rows(context.database, L"Get_LightEmittingObj_LampSelectionData", {id});
    while (rows.NextRow()) {
        records.push_back({
            .lampType = rows.ReadString(),
            .designationType = rows.ReadLong(),
            .manufacturer = rows.ReadString(),
            .socketType = rows.ReadString(),
            .controlGearType = rows.ReadString(),
            .power = rows.ReadDouble(),
            .voltage = rows.ReadDouble(),
        });
    }
    light.put_LampSelectionRecords(LampSelectionsToVariant(records));
}

}  // namespace

void ReadLightEmittingObjs(const ProductReadContext& context, IDataItemModelDb& dataItem, long dataItemId,
                           long language) {
    CReadQueryHelperBase rows(context.database);
    const int version = rows.OpenNewestVersion(L"Get_DataItem_LightEmittingObjs", 5);
    rows.Execute({dataItemId});
    while (rows.NextRow()) {
        ComPtr<I> object;
        com::ThrowIfFailed(com::CreateInstance(deployment::kLightEmittingObjClass, object));
        I& light = *object.Get();
        const LightRow row = ReadLightRow(rows, version, light);
        row.photometryText.empty() ? LoadPhotometryFile(context, row, light)
                                   : LoadStoredPhotometry(row, light);
        PutLightRow(row, version, light);

        ReadLampDatas(context, light, row.id, language);
        Optionally([&] { ReadLightEmittingObjMaintenanceFactors(context, light, row.id); });
        Optionally([&] { ReadLampSelectionData(context, light, row.id); });
        row.emergency ? dataItem.AddEmergencyLightEmittingObj(&light) : dataItem.AddLightEmittingObj(&light);
    }
}

}  // namespace vantrel
