#include "luminaire/writer/light_tables.h"

#include <optional>

#include <fmt/xchar.h>

#include "frame/error_log.h"
#include "frame/lamp_selection_data.h"
#include "luminaire/file_names.h"
#include "luminaire/object_model_walks.h"
#include "luminaire/writer/lamp_tables.h"
#include "luminaire/writer/ldc_data.h"
#include "luminaire/writer/maintenance_factors.h"
#include "luminaire/writer/model_values.h"

namespace vantrel {
namespace {

using I = ILightEmittingObjModelDb;

// The light distribution that the row's LDCData keeps, or nothing where the table has no such column or the
// column would cut it. The reader takes LDCData in place of the file wherever it is not empty, and finds no
// light distribution in what is left of a cut one, so LDCData is then written empty.
std::optional<std::wstring> LdcDataKeptBy(const Row& row, I& light) {
    if (!row.HasField(kLdcDataColumn)) return std::nullopt;
    std::wstring text = LdcDataOf(light);
    if (!row.GetColumnWidth(kLdcDataColumn).KeepsWhole(text)) return std::nullopt;
    return text;
}

// Writes the file, and gives its name to the row's next column. Where LDCData does not keep the light
// distribution, that name is all that leads the reader to it, so a name that the column would cut fails the
// write before the file is made.
void WritePhotometryFile(const WriteContext& context, I& light, const LightOwner& owner, long emergency,
                         bool keptByLdcData, Row& row) {
    const std::wstring folder = context.photometryFolder.empty()
                                    ? DefaultPhotometryFolder(context.database.GetFileName())
                                    : context.photometryFolder;
    const std::wstring name = CleanFileName(fmt::format(
        L"{}_{}_{}.ldt", owner.fileStem, ValueOf(light, &I::get_LightEmittingObjFileNumber), emergency));
    if (!row.KeepsWhole(name) && !keptByLdcData) {
        constexpr HRESULT kNameTooLong = com::FromWin32(ERROR_FILENAME_EXCED_RANGE);
        throw com::Error(
            LogError(JoinPath(folder, name).c_str(), kNameTooLong, "LightEmittingObj::SavePhotometry"));
    }
    CreateDirectoryW(folder.c_str(), nullptr);  // if it is still missing, the save says so
    const com::Bstr path(context.files.Prepare(folder, name));
    com::ThrowIfFailed(light.SavePhotometry(path.Get(), PHOTOMETRYFORMAT_EULUMDAT));
    row.Set(name);
}

long WriteLightRow(const WriteContext& context, I& light, const LightOwner& owner, long emergency) {
    return CWriteQueryHelperBase(context.database, L"LightEmittingObj").AddNewRow([&](Row& row) {
        row.Set(owner.dataItemId);
        SetProperties(
            row, light, &I::get_LightEmittingObjString1, &I::get_LightEmittingObjValue1,
            &I::get_LightEmittingObjValue2, &I::get_LightEmittingObjValue3, &I::get_LightEmittingObjValue4,
            &I::get_LightEmittingObjValue5, &I::get_LightEmittingObjValue6, &I::get_LightEmittingObjValue7,
            &I::get_LightEmittingObjNumber1, &I::get_LightEmittingObjVector1, &I::get_LightEmittingObjVector2,
            &I::get_LightEmittingObjVector3, &I::get_LightEmittingObjValue8);
        const ComPtr<IPhotometricObj> photometry = ValueOf(light, &I::get_PhotometricObj);
        const std::optional<std::wstring> ldcData = LdcDataKeptBy(row, light);
        WritePhotometryFile(context, light, owner, emergency, ldcData.has_value(), row);
        row.Set(ValueOf(light, &I::get_LightEmittingObjNumber2), emergency).MayEndHere();
        SetProperties(row, light, &I::get_LightEmittingObjValue9, &I::get_LightEmittingObjValue10,
                      &I::get_LightEmittingObjValue11, &I::get_LightEmittingObjValue12);
        SetProperties(row, *photometry.Get(), &IPhotometricObj::get_PhotometricValue1);
        if (row.HasField(kLdcDataColumn)) row.Set(ldcData.value_or(std::wstring()));
        SetProperties(row, light, &I::get_LightEmittingObjNumber3, &I::get_LightEmittingObjValue13);
        row.Set(ValueOf(light, &I::get_LightEmittingObjFlag1) != 0 ? 1 : 0);
        SetProperties(row, light, &I::get_LightEmittingObjNumber4, &I::get_LightEmittingObjValue14,
                      &I::get_LightEmittingObjValue15);
    });
}

// A set goes by its checksum, so that equal sets are stored once. Where other factors have that id, or what
// is left of a set that could not be stored whole, it takes the next one.
long FindOrAddFactors(CWriteQueryHelperBase& sets, const MaintenanceFactors& factors) {
    long id = factors.Checksum();
    for (; sets.Contains(Where(L"MaintenanceFactorID", id)); id = static_cast<long>(id + 1UL)) {
        if (factors.IsStoredAs(sets, id)) return id;
    }
    factors.StoreAs(sets, id);
    return id;
}

void WriteLightEmittingObjMF(const CDatabaseBase& database, I& light, long lightId) {
    const auto series = [&](long kind) { return NumbersOf(light, &I::MaintenanceFactorSeries, kind); };
    const MaintenanceFactors factors(
        {NumbersOf(light, &I::MaintenanceFactorAxis), series(0), series(1), series(2), series(3)});
    if (factors.IsEmpty()) return;
    CWriteQueryHelperBase sets(database, L"LightEmittingObjMF");
    const long setId = FindOrAddFactors(sets, factors);
    CWriteQueryHelperBase(database, L"PossibleLightEmittingObjMF").Add({lightId, setId});
}

long FindOrAddSelection(const CDatabaseBase& database, const LampSelectionData& given) {
    CWriteQueryHelperBase selections(database, L"LampSelectionData");
    const auto stored = [&](std::wstring_view column, const std::wstring& text) {
        return std::wstring(selections.GetColumnWidth(column).StoredForm(text));
    };
    LampSelectionData record = given;
    record.lampType = stored(L"LampType", given.lampType);
    record.manufacturer = stored(L"Manufacturer", given.manufacturer);
    record.socketType = stored(L"Socket", given.socketType);
    record.controlGearType = stored(L"Ballast", given.controlGearType);
    selections.Open(Where(L"LampType", record.lampType)
                        .And(L"Manufacturer", record.manufacturer)
                        .And(L"Socket", record.socketType)
                        .And(L"Ballast", record.controlGearType)
                        .And(L"Power", record.power)
                        .And(L"Voltage", record.voltage));
    while (selections.NextRow()) {
        // Catalogues agree on where the designation type stands, not on what it is called.
        const long id = selections.ReadId();
        selections.Skip();
        if (selections.ReadLong() == record.designationType) return id;
    }
    return selections.AddNewRow({record.lampType, record.designationType, record.manufacturer,
                                 record.socketType, record.controlGearType, record.power, record.voltage});
}

void WriteLampSelectionData(const CDatabaseBase& database, I& light, long lightId) {
    std::vector<LampSelectionData> records;
    com::ThrowIfFailed(LampSelectionsFromVariant(ValueOf(light, &I::get_LampSelectionRecords), records));
    const CWriteQueryHelperBase links(database, L"PossibleLampSelectionData");
    for (const LampSelectionData& record : records) {
        Optionally([&] { links.Add({lightId, FindOrAddSelection(database, record)}); });
    }
}

}  // namespace

void WriteLightEmittingObj(const WriteContext& context, I& light, const LightOwner& owner, bool emergency) {
    const long id = WriteLightRow(context, light, owner, emergency ? 1 : 0);
    Optionally([&] { WriteLightEmittingObjMF(context.database, light, id); });
    Optionally([&] { WriteLampSelectionData(context.database, light, id); });

    LampDataIterator lamps(&light);
    for (ComPtr<ILampDataModel> child; lamps.NextLampData(child);) {
        if (const auto lamp = com::TryAs<ILampDataModelDb>(child.Get())) {
            WriteLampData(context.database, *lamp.Get(), id);
        }
    }
}

}  // namespace vantrel
