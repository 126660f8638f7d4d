/*
 * Maps the type names of Jet's SQL to a Type, and carries values between the form SQLite keeps and
 * the VARIANT of a column. ReadType looks a name up in kTypes, and the Type it gives steers
 * ToVariant and Converted. FromVariant goes the other way without a Type, as the VARIANT tells its
 * own. Changes from one VARIANT type to another go through ChangeType, which throws where a value
 * does not fit.
 */
#include "standins/ado/jet/types.h"

#include <fmt/xchar.h>

#include "standins/ado/jet/failure.h"

namespace jet {
namespace {

constexpr VARTYPE kByteArray = VT_ARRAY | VT_UI1;

constexpr Type kLong{L"LONG", VT_I4, adInteger, 4};
constexpr Type kDouble{L"DOUBLE", VT_R8, adDouble, 8};
constexpr Type kText{L"TEXT", VT_BSTR, adVarWChar, 255};
// Not MEMO, for SQLite turns texts into numbers in a column whose type has no "TEXT" in its name.
constexpr Type kMemo{L"LONGTEXT", VT_BSTR, adLongVarWChar, 536870910};
constexpr Type kBinary{L"LONGBINARY", kByteArray, adLongVarBinary, 1073741823};

// In Jet's SQL, INTEGER is a Long; the 16-bit type that Access calls Integer is SHORT.
constexpr struct {
    Type type;
    std::wstring_view synonym;
} kTypes[] = {
    {kLong, L"INTEGER"},
    {{L"SHORT", VT_I2, adSmallInt, 2}, L"SMALLINT"},
    {{L"BYTE", VT_UI1, adUnsignedTinyInt, 1}, L"TINYINT"},
    {{L"SINGLE", VT_R4, adSingle, 4}, L"REAL"},
    {kDouble, L"FLOAT"},
    {{L"CURRENCY", VT_CY, adCurrency, 8}, L"MONEY"},
    {{L"DATETIME", VT_DATE, adDate, 8}, L"DATE"},
    {{L"BIT", VT_BOOL, adBoolean, 2}, L"YESNO"},
    {kText, L"VARCHAR"},
    {kMemo, L"MEMO"},
    {kBinary, L"IMAGE"},
};

// Converts in place. An array passes only if it has the wanted type already, so bytes never turn
// into a text or back. The invariant locale keeps the user's settings from deciding how "1.5" is
// read.
void ChangeType(com::Variant& value, VARTYPE vt) {
    if (value.vt == vt) return;
    if (((value.vt | vt) & VT_ARRAY) ||
        FAILED(VariantChangeTypeEx(&value, &value, LOCALE_INVARIANT, 0, vt))) {
        throw Failure(DB_E_CANTCONVERTVALUE, L"a value does not fit its type");
    }
}

}  // namespace

std::wstring Type::Declaration() const {
    return adoType == adVarWChar ? fmt::format(L"{}({})", name, size) : std::wstring(name);
}

Type ReadType(TokenReader& reader) {
    // The binding is a copy, so setting the size below leaves kTypes as it is.
    for (auto [type, synonym] : kTypes) {
        if (!reader.Accept(type.name) && !reader.Accept(synonym)) continue;
        if (type.adoType != adVarWChar) return type;
        // A TEXT without a size is a Memo. TEXT(50) gets the size 50, and TEXT(256) is refused.
        if (!reader.Accept(L"(")) return kMemo;
        type.size = reader.TakeCount();
        if (type.size < 1 || type.size > kText.size) reader.Refuse();
        reader.Expect(L")");
        return type;
    }
    reader.Refuse();
}

Type TypeOf(const Value& value) {
    // Follows the order of the alternatives in Value, so a Null counts as a LONG.
    constexpr Type kByAlternative[] = {kLong, kLong, kDouble, kMemo, kBinary};
    return kByAlternative[value.index()];
}

com::Variant ToVariant(const Value& value, const Type& type) {
    com::Variant variant;
    if (const auto* number = std::get_if<long>(&value)) {
        variant = *number;
    } else if (const auto* real = std::get_if<double>(&value)) {
        variant = *real;
    } else if (const auto* text = std::get_if<std::wstring>(&value)) {
        variant = *text;
    } else if (const auto* bytes = std::get_if<Bytes>(&value)) {
        variant = com::Variant::ByteArray(*bytes);
    } else {
        // A Null returns before ChangeType, and so fits a column of any type.
        variant.vt = VT_NULL;
        return variant;
    }
    ChangeType(variant, type.vt);
    return variant;
}

Value FromVariant(const VARIANT& variant) {
    com::Variant value = com::Variant::ValueOf(variant);
    switch (value.vt) {
        case VT_EMPTY:
        case VT_NULL: return Null();
        case VT_BSTR: return std::wstring(value.bstrVal, SysStringLen(value.bstrVal));
        case kByteArray: {
            const com::LockedArray<BYTE> array(value.parray);
            return Bytes(array.Elements().begin(), array.Elements().end());
        }
        case VT_BOOL:
        case VT_UI1:
        case VT_I2:
        // A true VT_BOOL becomes -1, not 1.
        case VT_I4: ChangeType(value, VT_I4); return value.lVal;
        // Currency and dates end up here too, and are kept as doubles.
        default: ChangeType(value, VT_R8); return value.dblVal;
    }
}

// Going through the column's VARIANT and back gives what the column would hold: 2.7 becomes 3 for
// a LONG, while 300 throws for a BYTE. Only texts are measured against the size.
Value Converted(const Value& value, const Type& type) {
    Value converted = FromVariant(ToVariant(value, type));
    const auto* text = std::get_if<std::wstring>(&converted);
    if (text && std::ssize(*text) > type.size) throw Failure(DB_E_ERRORSOCCURRED, L"a text is too long");
    return converted;
}

}  // namespace jet
