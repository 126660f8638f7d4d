// The criteria by which a lamp plug-in preselects lamps. The host gives one record to the selector, and a
// light-emitting object keeps a list of them. Across COM a record is an array of eight VARIANTs, in the order
// of the fields.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "com/variant.h"

namespace vantrel {

struct LampSelectionData {
    long marker = 1;  // only carried along; a catalogue does not keep it
    std::wstring lampType;
    long designationType = 0;
    std::wstring manufacturer;
    std::wstring socketType;
    std::wstring controlGearType;
    double power = 0;
    double voltage = 0;

    bool operator==(const LampSelectionData&) const = default;

    void Reset() noexcept { *this = {}; }

    // Fills `*value` without clearing it first.
    HRESULT ToVariant(VARIANT* value) const noexcept;

    // Takes an array of any element type and lower bound, and converts its first eight elements; a text whose
    // element is a null BSTR stays as it is. VT_EMPTY gives S_FALSE, no array DISP_E_BADVARTYPE, a null
    // pointer or a shorter array E_INVALIDARG. Only S_OK changes the record.
    HRESULT FromVariant(const VARIANT* value) noexcept;
};

// A list as ILightEmittingObjModelDb::LampSelectionRecords has it: an array of such arrays.
com::Variant LampSelectionsToVariant(std::span<const LampSelectionData> records);
HRESULT LampSelectionsFromVariant(const VARIANT& value, std::vector<LampSelectionData>& records);

}  // namespace vantrel
