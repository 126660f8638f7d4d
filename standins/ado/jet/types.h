// Jet's column types, which decide what a column takes and as which VARIANT it gives it back.
#pragma once

#include <string>

#include "com/variant.h"
#include "idl/ado.h"
#include "standins/ado/jet/tokens.h"
#include "standins/ado/jet/value.h"

namespace jet {

struct Type {
    // How a column of this type is declared to SQLite, in a form that ReadType takes.
    std::wstring Declaration() const;

    std::wstring_view name;
    VARTYPE vt;
    DataTypeEnum adoType;
    long size;  // in characters for a text, else in bytes
};

// Reads a type as Jet's CREATE TABLE has it, such as LONG or TEXT(50).
Type ReadType(TokenReader& reader);

// The type of a column that is computed, and so has no declared one.
Type TypeOf(const Value& value);

// These throw where the value does not fit.
com::Variant ToVariant(const Value& value, const Type& type);
Value FromVariant(const VARIANT& variant);
Value Converted(const Value& value, const Type& type);

}  // namespace jet
