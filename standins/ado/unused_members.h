// The members of ADO's interfaces that the library never calls, and that therefore answer E_NOTIMPL. Each
// class of the stand-in derives from one of these and has the other members.
#pragma once

#include "com/object.h"
#include "idl/ado.h"

// Makes one refusing member from its signature. The commas of a longer signature stand inside its
// parentheses, so it still counts as a single macro argument. With `override` a signature that
// differs from the interface's fails to compile instead of adding a new function. The body returns
// at once, so output arguments stay as the caller left them.
#define UNUSED_MEMBER(signature)      \
    STDMETHODIMP signature override { \
        return E_NOTIMPL;             \
    }

namespace ado_standin::unused {

// The library is bound early, so nothing is reached through IDispatch.
template <class Interface>
struct Dispatch : com::Implements<Interface, IDispatch> {
    // These four are defined once, for whichever interface is given, so each type below inherits
    // them and refuses only its own interface's members. A caller that binds late, such as a
    // script, gets E_NOTIMPL as soon as it asks for a member's id.
    UNUSED_MEMBER(GetTypeInfoCount(UINT*))
    UNUSED_MEMBER(GetTypeInfo(UINT, LCID, ITypeInfo**))
    UNUSED_MEMBER(GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*))
    UNUSED_MEMBER(Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*))
};

// Open, Close, get_State and the three transaction calls are not refused here. They stay pure
// virtual, so a class derived from this one cannot be instantiated until it defines them.
struct Connection : Dispatch<ado::Connection> {
    // Execute is among the refusals, so SQL cannot be run on the connection itself; it has to go
    // through a Command or a Recordset.
    UNUSED_MEMBER(get_Properties(ADOProperties**))
    UNUSED_MEMBER(get_ConnectionString(BSTR*))
    UNUSED_MEMBER(put_ConnectionString(BSTR))
    UNUSED_MEMBER(get_CommandTimeout(LONG*))
    UNUSED_MEMBER(put_CommandTimeout(LONG))
    UNUSED_MEMBER(get_ConnectionTimeout(LONG*))
    UNUSED_MEMBER(put_ConnectionTimeout(LONG))
    UNUSED_MEMBER(get_Version(BSTR*))
    UNUSED_MEMBER(Execute(BSTR, VARIANT*, long, ado::Recordset**))
    UNUSED_MEMBER(get_Errors(ADOErrors**))
    UNUSED_MEMBER(get_DefaultDatabase(BSTR*))
    UNUSED_MEMBER(put_DefaultDatabase(BSTR))
    UNUSED_MEMBER(get_IsolationLevel(IsolationLevelEnum*))
    UNUSED_MEMBER(put_IsolationLevel(IsolationLevelEnum))
    UNUSED_MEMBER(get_Attributes(long*))
    UNUSED_MEMBER(put_Attributes(long))
    UNUSED_MEMBER(get_CursorLocation(CursorLocationEnum*))
    UNUSED_MEMBER(put_CursorLocation(CursorLocationEnum))
    UNUSED_MEMBER(get_Mode(ConnectModeEnum*))
    UNUSED_MEMBER(put_Mode(ConnectModeEnum))
    UNUSED_MEMBER(get_Provider(BSTR*))
    UNUSED_MEMBER(put_Provider(BSTR))
    UNUSED_MEMBER(OpenSchema(SchemaEnum, VARIANT, VARIANT, ado::Recordset**))
    UNUSED_MEMBER(Cancel())
};

// Left to the derived class are putref_ActiveConnection, put_CommandText, Execute, CreateParameter
// and get_Parameters, which is the path of a parameterised query: connect, set the text, add
// parameters, run.
struct Command : Dispatch<ado::Command> {
    // The prefix in ado::Connection matters. In this namespace the plain name means the struct
    // above, and a signature that used it would not override the interface's member.
    UNUSED_MEMBER(get_Properties(ADOProperties**))
    UNUSED_MEMBER(get_ActiveConnection(ado::Connection**))
    UNUSED_MEMBER(put_ActiveConnection(VARIANT))
    UNUSED_MEMBER(get_CommandText(BSTR*))
    UNUSED_MEMBER(get_CommandTimeout(LONG*))
    UNUSED_MEMBER(put_CommandTimeout(LONG))
    UNUSED_MEMBER(get_Prepared(VARIANT_BOOL*))
    UNUSED_MEMBER(put_Prepared(VARIANT_BOOL))
    UNUSED_MEMBER(put_CommandType(CommandTypeEnum))
    UNUSED_MEMBER(get_CommandType(CommandTypeEnum*))
    UNUSED_MEMBER(get_Name(BSTR*))
    UNUSED_MEMBER(put_Name(BSTR))
    UNUSED_MEMBER(get_State(LONG*))
    UNUSED_MEMBER(Cancel())
    UNUSED_MEMBER(putref_CommandStream(IUnknown*))
    UNUSED_MEMBER(get_CommandStream(VARIANT*))
    UNUSED_MEMBER(put_Dialect(BSTR))
    UNUSED_MEMBER(get_Dialect(BSTR*))
    UNUSED_MEMBER(put_NamedParameters(VARIANT_BOOL))
    UNUSED_MEMBER(get_NamedParameters(VARIANT_BOOL*))
};

// Nothing of ADO's Parameter is left over, so a derived class needs no ADO member of its own.
// Whoever holds one through the interface can only pass it on, for example to the collection's
// Append.
struct Parameter : Dispatch<ado::Parameter> {
    // Name, type, size and value cannot be set or read back through these, so they have to be
    // given when the parameter is created.
    UNUSED_MEMBER(get_Properties(ADOProperties**))
    UNUSED_MEMBER(get_Name(BSTR*))
    UNUSED_MEMBER(put_Name(BSTR))
    UNUSED_MEMBER(get_Value(VARIANT*))
    UNUSED_MEMBER(put_Value(VARIANT))
    UNUSED_MEMBER(get_Type(DataTypeEnum*))
    UNUSED_MEMBER(put_Type(DataTypeEnum))
    UNUSED_MEMBER(put_Direction(ParameterDirectionEnum))
    UNUSED_MEMBER(get_Direction(ParameterDirectionEnum*))
    UNUSED_MEMBER(put_Precision(BYTE))
    UNUSED_MEMBER(get_Precision(BYTE*))
    UNUSED_MEMBER(put_NumericScale(BYTE))
    UNUSED_MEMBER(get_NumericScale(BYTE*))
    UNUSED_MEMBER(put_Size(ADO_LONGPTR))
    UNUSED_MEMBER(get_Size(ADO_LONGPTR*))
    UNUSED_MEMBER(AppendChunk(VARIANT))
    UNUSED_MEMBER(get_Attributes(LONG*))
    UNUSED_MEMBER(put_Attributes(LONG))
};

// Only Append remains for the derived class. Parameters can therefore be added in order, but not
// counted, looked up or removed.
struct Parameters : Dispatch<ado::Parameters> {
    // Refresh is refused too, so a caller cannot have the list filled from the stored query and
    // must append each parameter itself.
    UNUSED_MEMBER(get_Count(long*))
    UNUSED_MEMBER(_NewEnum(IUnknown**))
    UNUSED_MEMBER(Refresh())
    UNUSED_MEMBER(Delete(VARIANT))
    UNUSED_MEMBER(get_Item(VARIANT, ado::Parameter**))
};

// What remains is a plain cursor: Open, Close and get_State, the four single moves and Find, BOF
// and EOF, the record count, reading the position, the fields, and AddNew, Update, CancelUpdate
// and Delete.
struct Recordset : Dispatch<ado::Recordset> {
    // The position can be read but not set, since only put_AbsolutePosition is refused here.
    // Cursor type, lock type and source have no working setters either, so they have to come as
    // arguments of Open.
    UNUSED_MEMBER(get_Properties(ADOProperties**))
    UNUSED_MEMBER(put_AbsolutePosition(PositionEnum_Param))
    UNUSED_MEMBER(putref_ActiveConnection(IDispatch*))
    UNUSED_MEMBER(put_ActiveConnection(VARIANT))
    UNUSED_MEMBER(get_ActiveConnection(VARIANT*))
    UNUSED_MEMBER(get_Bookmark(VARIANT*))
    UNUSED_MEMBER(put_Bookmark(VARIANT))
    UNUSED_MEMBER(get_CacheSize(long*))
    UNUSED_MEMBER(put_CacheSize(long))
    UNUSED_MEMBER(get_CursorType(CursorTypeEnum*))
    UNUSED_MEMBER(put_CursorType(CursorTypeEnum))
    UNUSED_MEMBER(get_LockType(LockTypeEnum*))
    UNUSED_MEMBER(put_LockType(LockTypeEnum))
    UNUSED_MEMBER(get_MaxRecords(ADO_LONGPTR*))
    UNUSED_MEMBER(put_MaxRecords(ADO_LONGPTR))
    UNUSED_MEMBER(putref_Source(IDispatch*))
    UNUSED_MEMBER(put_Source(BSTR))
    UNUSED_MEMBER(get_Source(VARIANT*))
    UNUSED_MEMBER(GetRows(long, VARIANT, VARIANT, VARIANT*))
    UNUSED_MEMBER(Move(ADO_LONGPTR, VARIANT))
    UNUSED_MEMBER(Requery(LONG))
    UNUSED_MEMBER(_xResync(AffectEnum))
    UNUSED_MEMBER(get_AbsolutePage(PositionEnum_Param*))
    UNUSED_MEMBER(put_AbsolutePage(PositionEnum_Param))
    UNUSED_MEMBER(get_EditMode(EditModeEnum*))
    UNUSED_MEMBER(get_Filter(VARIANT*))
    UNUSED_MEMBER(put_Filter(VARIANT))
    UNUSED_MEMBER(get_PageCount(ADO_LONGPTR*))
    UNUSED_MEMBER(get_PageSize(long*))
    UNUSED_MEMBER(put_PageSize(long))
    UNUSED_MEMBER(get_Sort(BSTR*))
    UNUSED_MEMBER(put_Sort(BSTR))
    UNUSED_MEMBER(get_Status(long*))
    UNUSED_MEMBER(_xClone(ado::Recordset**))
    UNUSED_MEMBER(UpdateBatch(AffectEnum))
    UNUSED_MEMBER(CancelBatch(AffectEnum))
    UNUSED_MEMBER(get_CursorLocation(CursorLocationEnum*))
    UNUSED_MEMBER(put_CursorLocation(CursorLocationEnum))
    UNUSED_MEMBER(NextRecordset(VARIANT*, ado::Recordset**))
    UNUSED_MEMBER(Supports(CursorOptionEnum, VARIANT_BOOL*))
    UNUSED_MEMBER(get_Collect(VARIANT, VARIANT*))
    UNUSED_MEMBER(put_Collect(VARIANT, VARIANT))
    UNUSED_MEMBER(get_MarshalOptions(MarshalOptionsEnum*))
    UNUSED_MEMBER(put_MarshalOptions(MarshalOptionsEnum))
    UNUSED_MEMBER(Cancel())
    UNUSED_MEMBER(get_DataSource(IUnknown**))
    UNUSED_MEMBER(putref_DataSource(IUnknown*))
    UNUSED_MEMBER(_xSave(BSTR, PersistFormatEnum))
    UNUSED_MEMBER(get_ActiveCommand(IDispatch**))
    UNUSED_MEMBER(put_StayInSync(VARIANT_BOOL))
    UNUSED_MEMBER(get_StayInSync(VARIANT_BOOL*))
    UNUSED_MEMBER(GetString(StringFormatEnum, long, BSTR, BSTR, BSTR, BSTR*))
    UNUSED_MEMBER(get_DataMember(BSTR*))
    UNUSED_MEMBER(put_DataMember(BSTR))
    UNUSED_MEMBER(CompareBookmarks(VARIANT, VARIANT, CompareEnum*))
    UNUSED_MEMBER(Clone(LockTypeEnum, ado::Recordset**))
    UNUSED_MEMBER(Resync(AffectEnum, ResyncEnum))
    UNUSED_MEMBER(Seek(VARIANT, SeekEnum))
    UNUSED_MEMBER(put_Index(BSTR))
    UNUSED_MEMBER(get_Index(BSTR*))
    UNUSED_MEMBER(Save(VARIANT, PersistFormatEnum))
};

// get_Count and get_Item are left open, which is enough to walk the columns by number or to fetch
// one by its key.
struct Fields : Dispatch<ado::Fields> {
    // With _NewEnum refused, a loop that relies on a COM enumerator fails; callers have to count
    // and index. The set of columns is fixed as well, as Append and Delete are refused.
    UNUSED_MEMBER(_NewEnum(IUnknown**))
    UNUSED_MEMBER(Refresh())
    UNUSED_MEMBER(_Append(BSTR, DataTypeEnum, ADO_LONGPTR, FieldAttributeEnum))
    UNUSED_MEMBER(Delete(VARIANT))
    UNUSED_MEMBER(Append(BSTR, DataTypeEnum, ADO_LONGPTR, FieldAttributeEnum, VARIANT))
    UNUSED_MEMBER(Update())
    UNUSED_MEMBER(Resync(ResyncEnum))
    UNUSED_MEMBER(CancelUpdate())
};

// The derived class supplies the name, type, defined size and the value, the last for both reading
// and writing.
struct Field : Dispatch<ado::Field> {
    // Long values have to pass through get_Value and put_Value in one piece, because AppendChunk
    // and GetChunk are both refused.
    UNUSED_MEMBER(get_Properties(ADOProperties**))
    UNUSED_MEMBER(get_ActualSize(ADO_LONGPTR*))
    UNUSED_MEMBER(get_Attributes(long*))
    UNUSED_MEMBER(get_Precision(BYTE*))
    UNUSED_MEMBER(get_NumericScale(BYTE*))
    UNUSED_MEMBER(AppendChunk(VARIANT))
    UNUSED_MEMBER(GetChunk(long, VARIANT*))
    UNUSED_MEMBER(get_OriginalValue(VARIANT*))
    UNUSED_MEMBER(get_UnderlyingValue(VARIANT*))
    UNUSED_MEMBER(get_DataFormat(IUnknown**))
    UNUSED_MEMBER(putref_DataFormat(IUnknown*))
    UNUSED_MEMBER(put_Precision(BYTE))
    UNUSED_MEMBER(put_NumericScale(BYTE))
    UNUSED_MEMBER(put_Type(DataTypeEnum))
    UNUSED_MEMBER(put_DefinedSize(ADO_LONGPTR))
    UNUSED_MEMBER(put_Attributes(long))
    UNUSED_MEMBER(get_Status(long*))
};

// Open remain putref_ActiveConnection, get_Procedures and get_Views. A catalog is thus attached to
// an existing connection object and not to a connection string, which put_ActiveConnection would
// take.
struct Catalog : Dispatch<ado::Catalog> {
    UNUSED_MEMBER(get_Tables(ADOTables**))
    UNUSED_MEMBER(get_ActiveConnection(VARIANT*))
    UNUSED_MEMBER(put_ActiveConnection(VARIANT))
    UNUSED_MEMBER(get_Groups(ADOGroups**))
    UNUSED_MEMBER(get_Users(ADOUsers**))
    UNUSED_MEMBER(Create(BSTR, VARIANT*))
    UNUSED_MEMBER(GetObjectOwner(BSTR, ObjectTypeEnum, VARIANT, BSTR*))
    UNUSED_MEMBER(SetObjectOwner(BSTR, ObjectTypeEnum, BSTR, VARIANT))
};

// Procedures and Views.
template <class Interface>
struct StoredQueries : Dispatch<Interface> {
    // Only get_Item is left, so a query is found by its key and the collection cannot be changed.
    // As the base depends on `Interface`, the compiler checks these overrides only once the
    // template is instantiated.
    UNUSED_MEMBER(get_Count(long*))
    UNUSED_MEMBER(_NewEnum(IUnknown**))
    UNUSED_MEMBER(Refresh())
    UNUSED_MEMBER(Append(BSTR, IDispatch*))
    UNUSED_MEMBER(Delete(VARIANT))
};

// Procedure and View.
template <class Interface>
struct StoredQuery : Dispatch<Interface> {
    // get_Command is what remains. The stored query hands out its command but does not let it be
    // replaced.
    UNUSED_MEMBER(put_Command(VARIANT))
    UNUSED_MEMBER(putref_Command(IDispatch*))
    UNUSED_MEMBER(get_Name(BSTR*))
    UNUSED_MEMBER(get_DateCreated(VARIANT*))
    UNUSED_MEMBER(get_DateModified(VARIANT*))
};

}  // namespace ado_standin::unused

#undef UNUSED_MEMBER
