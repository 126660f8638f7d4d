#include "database/lamp_queries.h"

namespace vantrel {
namespace {

// The stored queries take their ids as texts.
com::Variant IdText(long id) {
    return std::to_wstring(id);
}

LampRow ReadLampColumns(CQueryHelperBase& row) {
    return {
        .number0 = row.ReadLong(),
        .value1 = row.ReadDouble(),
        .photometryFile = row.ReadString(),
        .photometryText = row.ReadString(),
        .value4 = row.ReadDouble(),
        .pictureFile = row.ReadString(),
        .picture = row.ReadBytes(),
        .number7 = row.ReadLong(),
        .string8 = row.ReadString(),
        .string9 = row.ReadString(),
        .number10 = row.ReadLong(),
        .load = row.ReadDouble(),
        .value12 = row.ReadDouble(),
        .flux = row.ReadDouble(),
        .value14 = row.ReadDouble(),
        .number15 = row.ReadLong(),
        .value16 = row.ReadDouble(),
        .value17 = row.ReadDouble(),
        .value18 = row.ReadDouble(),
        .value19 = row.ReadDouble(),
        .string20 = row.ReadString(),
        .value21 = row.ReadDouble(),
        .string22 = row.ReadString(),
        .number23 = row.ReadLong(),
        .number24 = row.ReadLong(),
        .colorTextId = row.ReadLong(),
        .value26 = row.ReadDouble(),
        .value27 = row.ReadDouble(),
        .value28 = row.ReadDouble(),
        .number29 = row.ReadLong(),
    };
}

}  // namespace

CGenericQuery::CGenericQuery(const CDatabaseBase& database, std::wstring_view name, Parameters parameters)
    : CReadQueryHelperBase(database) {
    try {
        OpenStoredQuery(name);
        Execute(parameters);
    } catch (const com::Error& error) {
        if (error.Code() == E_OUTOFMEMORY) throw;
    }
}

CGetAllControlGearsFromLampID::CGetAllControlGearsFromLampID(const CDatabaseBase& database, long lampId)
    : CGenericQuery(database, L"Get_All_ControlGears_From_LampID", {IdText(lampId)}) {}

CGetLamp::CGetLamp(const CDatabaseBase& database, long lampId)
    : CGenericQuery(database, L"Get_Lamp", {IdText(lampId)}) {}

LampRow CGetLamp::ReadRow() {
    return ReadLampColumns(*this);
}

CGetLampWithControlGear::CGetLampWithControlGear(const CDatabaseBase& database,
                                                 std::wstring_view controlGearType, long lampId)
    : CGenericQuery(database, L"Get_Lamp_With_ControlGear", {controlGearType, IdText(lampId)}) {}

LampRow CGetLampWithControlGear::ReadRow() {
    LampRow lamp = ReadLampColumns(*this);
    lamp.controlGearLoad = ReadDouble();
    lamp.controlGearNumber = ReadLong();
    lamp.controlGear = ReadString();
    return lamp;
}

CGetText::CGetText(const CDatabaseBase& database, long lampId)
    : CGenericQuery(database, L"Get_Text", {IdText(lampId)}) {}

CGetColorText::CGetColorText(const CDatabaseBase& database, long colorTextId)
    : CGenericQuery(database, L"Get_ColorText", {IdText(colorTextId)}) {}

CGetMaintenanceFactors::CGetMaintenanceFactors(const CDatabaseBase& database, long lampId)
    : CGenericQuery(database, L"Get_MaintenanceFactors", {IdText(lampId)}) {}

CGetSpectrum::CGetSpectrum(const CDatabaseBase& database, long lampId)
    : CGenericQuery(database, L"Get_Spectrum", {IdText(lampId)}) {}

}  // namespace vantrel
