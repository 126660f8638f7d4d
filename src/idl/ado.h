// ADO and ADOX: the toolchain's declarations of their interfaces, with their ids and their failures.
//
// The interface ids are those of adoint_backcompat.h, which every version of Windows answers.
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <ole2.h>

// The toolchain's headers state each creatable class as a bare "Connection;", which is not C++, and put
// names as common as Field and Error into the global namespace. Defined as nothing, they do neither. The
// six collections of ADOX that need those names as types are of no use to us, and are left out.
// clang-format off
#define __Columns_INTERFACE_DEFINED__
#define __Groups_INTERFACE_DEFINED__
#define __Indexes_INTERFACE_DEFINED__
#define __Keys_INTERFACE_DEFINED__
#define __Tables_INTERFACE_DEFINED__
#define __Users_INTERFACE_DEFINED__
#define Catalog
#define Column
#define Command
#define Connection
#define Error
#define Field
#define Group
#define Index
#define Key
#define Parameter
#define Property
#define Record
#define Recordset
#define Stream
#define Table
#define User
#define View
#include <adoint_backcompat.h>
#include <adoctint.h>
#undef Catalog
#undef Column
#undef Command
#undef Connection
#undef Error
#undef Field
#undef Group
#undef Index
#undef Key
#undef Parameter
#undef Property
#undef Record
#undef Recordset
#undef Stream
#undef Table
#undef User
#undef View
// clang-format on

// All ids of ADO and ADOX but one differ in their first 32 bits only.
#define ADO_INTERFACE_ID(type, id) \
    __CRT_UUID_DECL(type, id, 0x0000, 0x0010, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x6D, 0x2E, 0xA4)
ADO_INTERFACE_ID(_ADOConnection, 0x550)
ADO_INTERFACE_ID(_ADOParameter, 0x50C)
ADO_INTERFACE_ID(ADOParameters, 0x50D)
ADO_INTERFACE_ID(_ADORecordset, 0x556)
ADO_INTERFACE_ID(ADOField, 0x569)
ADO_INTERFACE_ID(ADOFields, 0x564)
ADO_INTERFACE_ID(_ADOCatalog, 0x603)
ADO_INTERFACE_ID(ADOProcedure, 0x625)
ADO_INTERFACE_ID(ADOProcedures, 0x626)
ADO_INTERFACE_ID(ADOView, 0x613)
ADO_INTERFACE_ID(ADOViews, 0x614)
#undef ADO_INTERFACE_ID
__CRT_UUID_DECL(_ADOCommand, 0xB08400BD, 0xF9D1, 0x4D02, 0xB8, 0x56, 0x71, 0xD5, 0xDB, 0xA1, 0x23, 0xE9)

namespace ado {

using Connection = _ADOConnection;
using Command = _ADOCommand;
using Parameter = _ADOParameter;
using Parameters = ADOParameters;
using Recordset = _ADORecordset;
using Field = ADOField;
using Fields = ADOFields;
using Catalog = _ADOCatalog;
using Procedure = ADOProcedure;
using Procedures = ADOProcedures;
using View = ADOView;
using Views = ADOViews;

constexpr CLSID ClassId(unsigned long id) {
    return {id, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x6D, 0x2E, 0xA4}};
}

inline constexpr CLSID kConnectionClass = ClassId(0x514);
inline constexpr CLSID kCommandClass = ClassId(0x507);
inline constexpr CLSID kRecordsetClass = ClassId(0x535);
inline constexpr CLSID kCatalogClass = ClassId(0x602);

inline constexpr HRESULT kNoCurrentRecord = adErrNoCurrentRecord;  // 0x800A0BCD: at BOF or EOF
inline constexpr HRESULT kItemNotFound = adErrItemNotFound;        // 0x800A0CC1: no such field or query
inline constexpr HRESULT kObjectClosed = adErrObjectClosed;        // 0x800A0E78
inline constexpr HRESULT kNoSuchTable = static_cast<HRESULT>(0x80040E37);
inline constexpr HRESULT kWrongPassword = static_cast<HRESULT>(0x80040E4D);

// What an optional argument is given when it is left out. It owns nothing.
inline VARIANT Missing() {
    VARIANT missing{};
    V_VT(&missing) = VT_ERROR;
    V_ERROR(&missing) = DISP_E_PARAMNOTFOUND;
    return missing;
}

}  // namespace ado
