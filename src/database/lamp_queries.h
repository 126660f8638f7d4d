// The stored queries of a lamp manufacturer's catalogue, one class for each:
//
//     for (CGetText texts(database, lampId); texts.NextRow();) Use(texts.ReadRow());
#pragma once

#include <string>

#include "database/query_helper.h"

namespace vantrel {

// A query that is missing or does not run has no rows: a catalogue need not have them all. Once it has run, a
// failure to move on throws com::Error.
class CGenericQuery : protected CReadQueryHelperBase {
public:
    using CReadQueryHelperBase::NextRow;

protected:
    CGenericQuery(const CDatabaseBase& database, std::wstring_view name, Parameters parameters);
};

// In the order of the columns. One that is only handed on to the lamp data is named by its kind and position.
struct LampRow {
    long number0;
    double value1;
    std::wstring photometryFile;
    std::wstring photometryText;
    double value4;
    std::wstring pictureFile;
    com::Bytes picture;
    long number7;
    std::wstring string8, string9;
    long number10;
    double load;  // of one lamp
    double value12;
    double flux;  // of one lamp
    double value14;
    long number15;
    double value16, value17, value18, value19;
    std::wstring string20;
    double value21;
    std::wstring string22;
    long number23, number24;
    long colorTextId;
    double value26, value27, value28;
    long number29;

    // Only CGetLampWithControlGear has these columns.
    double controlGearLoad = 0;
    long controlGearNumber = 0;
    std::wstring controlGear = {};
};

struct LampTextRow {
    long language;
    std::wstring text1, text2, text3;
};

struct ColorTextRow {
    long language;
    std::wstring text;
};

struct MaintenanceRow {
    double axis;
    double factor1, factor2;
};

struct SpectrumRow {
    long wavelength;
    double value;
};

class CGetAllControlGearsFromLampID : public CGenericQuery {
public:
    CGetAllControlGearsFromLampID(const CDatabaseBase& database, long lampId);
    std::wstring ReadRow() { return ReadString(); }
};

class CGetLamp : public CGenericQuery {
public:
    CGetLamp(const CDatabaseBase& database, long lampId);
    LampRow ReadRow();
};

class CGetLampWithControlGear : public CGenericQuery {
public:
    // The type is a pattern; an empty one matches every control gear.
    CGetLampWithControlGear(const CDatabaseBase& database, std::wstring_view controlGearType, long lampId);
    LampRow ReadRow();
};

class CGetText : public CGenericQuery {
public:
    CGetText(const CDatabaseBase& database, long lampId);
    LampTextRow ReadRow() { return {ReadLong(), ReadString(), ReadString(), ReadString()}; }
};

class CGetColorText : public CGenericQuery {
public:
    CGetColorText(const CDatabaseBase& database, long colorTextId);
    ColorTextRow ReadRow() { return {ReadLong(), ReadString()}; }
};

class CGetMaintenanceFactors : public CGenericQuery {
public:
    CGetMaintenanceFactors(const CDatabaseBase& database, long lampId);
    MaintenanceRow ReadRow() { return {ReadDouble(), ReadDouble(), ReadDouble()}; }
};

class CGetSpectrum : public CGenericQuery {
public:
    CGetSpectrum(const CDatabaseBase& database, long lampId);
    SpectrumRow ReadRow() { return {ReadLong(), ReadDouble()}; }
};

}  // namespace vantrel
