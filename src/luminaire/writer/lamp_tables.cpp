#include "luminaire/writer/lamp_tables.h"

#include <set>

#include <fmt/xchar.h>

#include "frame/host_settings.h"
#include "luminaire/writer/ldc_data.h"
#include "luminaire/writer/maintenance_factors.h"
#include "luminaire/writer/model_values.h"
#include "luminaire/writer/shared_names.h"
#include "luminaire/writer/write_context.h"
#include "storage/checksums.h"

namespace vantrel {
namespace {

using I = ILampDataModelDb;

// The columns of "LampData" by which a lamp is looked up.
struct LampKey {
    long nameId;
    double load;
    double flux;  // of one lamp
    long colorId;
};

// Its other columns, from the colour rendering group's on.
constexpr long kColorRenderingGroupColumn = 5;
struct LampDetails {
    std::wstring colorRenderingGroup;
    double value1;
    double value2;
    long number1;
    double value3;
    long spectrumId;
    std::wstring ldcData;
};

const wchar_t* ColorRenderingGroupFromRa(long ra) {
    constexpr std::pair<long, const wchar_t*> kGroups[] = {{90, L"1A"}, {80, L"1B"}, {70, L"2A"},
                                                           {60, L"2B"}, {40, L"3"},  {20, L"4"}};
    for (const auto& [lowest, group] : kGroups) {
        if (ra >= lowest) return group;
    }
    return L"0";
}

std::wstring FormatSpectrumText(long count, const long* wavelengths, const double* values) {
    std::wstring text;
    for (long i = 0; i < count; ++i) text += fmt::format(L"{}\t{:.6f}\r\n", wavelengths[i], values[i]);
    return text;
}

// The id of the lamp's spectrum; 0 when it has none, or none with a name.
long WriteSpectrum(const CDatabaseBase& database, I& lamp) {
    long count = 0;
    com::TaskMemory<long*> wavelengths;
    com::TaskMemory<double*> values;
    if (lamp.SpectrumValues(&count, wavelengths.Put(), values.Put()) != S_OK) return 0;
    if (count > 0 && !(wavelengths && values)) throw com::Error(E_POINTER);
    const auto spectrum = com::TryAs<ILampSpectrum>(&lamp);
    std::wstring name = spectrum ? ValueOf(*spectrum.Get(), &ILampSpectrum::get_SpectrumName) : L"";
    if (name.empty()) return 0;

    const std::wstring text = FormatSpectrumText(count, wavelengths.Get(), values.Get());
    if (VarBstrCmp(com::Bstr(name).Get(), com::Bstr(L"3000K").Get(), LOCALE_USER_DEFAULT, 0) == VARCMP_EQ) {
        // Many different spectra go by this name. The digest covers only the first half of the text's bytes,
        // and must stay so for the names in existing catalogues to be found.
        name = ComputeMD5Hex(text.data(), text.size());
    }
    CWriteQueryHelperBase spectra(database, L"Spectrum");
    const std::wstring stored(spectra.GetColumnWidth(L"Name").StoredForm(name));
    return spectra.FindOrAdd(Where(L"Name", stored), {stored, text});
}

// Empty where the lamp has none, and where the column would cut it: the reader finds no light distribution in
// what is left of one, so it is passed over, as a catalogue without that column passes it over.
std::wstring LampLdcData(I& lamp, const ColumnWidth& column) {
    ComPtr<IPhotometricObj> photometry;
    if (FAILED(lamp.get_LampPhotometricObj(&photometry))) return {};
    const auto model = com::TryAs<IPhotometricObjModel>(photometry.Get());
    const std::wstring text = model ? LdcDataOf(*model.Get()) : L"";
    return column.KeepsWhole(text) ? text : L"";
}

MaintenanceFactors FactorsOf(I& lamp) {
    MaintenanceFactors factors;
    Optionally([&] {
        factors = MaintenanceFactors({NumbersOf(lamp, &I::LampMaintenanceAxis),
                                      NumbersOf(lamp, &I::LampMaintenanceSeries1),
                                      NumbersOf(lamp, &I::LampMaintenanceSeries2)});
    });
    return factors;
}

// In a catalogue that has no tables for them, factors tell no lamps apart.
bool HasFactors(const CDatabaseBase& database, long lampId, const MaintenanceFactors& factors) {
    bool same = true;
    IfTableExists([&] {
        CWriteQueryHelperBase links(database, L"PossibleLampMF");
        if (!links.Contains(Where(L"LampDataID", lampId))) {
            same = factors.IsEmpty();
            return;
        }
        links.Skip();
        CWriteQueryHelperBase sets(database, L"LampMF");
        same = factors.IsStoredAs(sets, links.ReadId());
    });
    return same;
}

// The link comes last, so that no lamp has a part of a set.
void WriteLampMF(const CDatabaseBase& database, long lampId, const MaintenanceFactors& factors) {
    if (factors.IsEmpty()) return;
    const CWriteQueryHelperBase sets(database, L"LampMF");
    const long setId = sets.NewId();
    factors.StoreAs(sets, setId);
    CWriteQueryHelperBase(database, L"PossibleLampMF").Add({lampId, setId});
}

// Reads on after the key. A column that an older catalogue lacks tells no lamps apart.
bool HasDetails(CWriteQueryHelperBase& row, const LampDetails& details, bool withLdcData) {
    const auto has = [&](double value) { return !row.HasNextField() || row.ReadDouble() == value; };
    const auto hasLong = [&](long value) { return !row.HasNextField() || row.ReadLong() == value; };
    return row.ReadString() == details.colorRenderingGroup && row.ReadDouble() == details.value1 &&
           has(details.value2) && hasLong(details.number1) && has(details.value3) &&
           hasLong(details.spectrumId) && (!withLdcData || row.ReadString() == details.ldcData);
}

std::set<long> FindLampRows(CWriteQueryHelperBase& lamps, const LampKey& key, const LampDetails& details,
                            bool withLdcData) {
    std::set<long> ids;
    lamps.Open(Where(L"LampNameID", key.nameId)
                   .And(L"Load", key.load)
                   .And(L"Flux", key.flux)
                   .And(L"LampColorID", key.colorId));
    while (lamps.NextRow()) {
        const long id = lamps.ReadId();
        lamps.Skip(4);
        if (HasDetails(lamps, details, withLdcData)) ids.insert(id);
    }
    return ids;
}

// A row is reused only for a lamp that would read back from it unchanged.
long WriteLampRow(const CDatabaseBase& database, I& lamp, const LampKey& key) {
    long spectrumId = 0;
    Optionally([&] { spectrumId = WriteSpectrum(database, lamp); });

    CWriteQueryHelperBase lamps(database, L"LampData");
    const bool withLdcData = lamps.HasField(kLdcDataColumn);
    // Compared with the rows as their columns keep them.
    const auto stored = [&](const com::Variant& column, std::wstring_view text) {
        return std::wstring(lamps.GetColumnWidth(column).StoredForm(text));
    };
    const LampDetails details{stored(kColorRenderingGroupColumn,
                                     ColorRenderingGroupFromRa(ValueOf(lamp, &I::get_ColorRenderingIndex))),
                              ValueOf(lamp, &I::get_LampDataValue1),
                              ValueOf(lamp, &I::get_LampDataValue2),
                              ValueOf(lamp, &I::get_LampDataNumber1),
                              ValueOf(lamp, &I::get_LampDataValue3),
                              spectrumId,
                              withLdcData ? LampLdcData(lamp, lamps.GetColumnWidth(kLdcDataColumn)) : L""};
    const MaintenanceFactors factors = FactorsOf(lamp);
    for (const long id : FindLampRows(lamps, key, details, withLdcData)) {
        if (HasFactors(database, id, factors)) return id;
    }

    const long id = lamps.AddNewRow([&](Row& row) {
        row.Set(key.nameId, key.load, key.flux, key.colorId, details.colorRenderingGroup, details.value1);
        row.MayEndHere().Set(details.value2, details.number1, details.value3, details.spectrumId);
        if (!details.ldcData.empty()) row.Set(details.ldcData);
    });
    Optionally([&] { WriteLampMF(database, id, factors); });
    return id;
}

}  // namespace

void WriteLampData(const CDatabaseBase& database, I& lamp, long lightId) {
    const auto texts = ReadLampTextsFromXml(SaveObjectToXmlDom(lamp), LOWORD(GetUILanguage()));
    const long count = ValueOf(lamp, &I::get_NrLamps);
    const LampKey key{
        .nameId = WriteSharedName(database, L"LampName", TextsOf(texts, &LampDataTextRecord::name)),
        .load = ValueOf(lamp, &I::get_Load),
        .flux = ValueOf(lamp, &I::get_Flux) / (count == 0 ? 1 : count),
        .colorId = WriteSharedName(database, L"LampColor", TextsOf(texts, &LampDataTextRecord::color))};
    const long lampId = WriteLampRow(database, lamp, key);

    const double totalLoad = ValueOf(lamp, &I::get_TotalLoad);
    const long equipmentId =
        CWriteQueryHelperBase(database, L"StdEquipment")
            .FindOrAdd(Where(L"NrLamps", count).And(L"LampDataID", lampId).And(L"TotalLoad", totalLoad),
                       {count, lampId, totalLoad});
    CWriteQueryHelperBase(database, L"PossibleEquipment")
        .AddIfMissing(Where(L"LightEmittingObjID", lightId).And(L"StdEquipmentID", equipmentId),
                      {lightId, equipmentId});
}

}  // namespace vantrel
