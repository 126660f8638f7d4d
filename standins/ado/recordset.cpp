/*
 * Carries the members of ADO's Recordset over to a jet::Cursor, which does the work on the rows. A
 * member runs its body inside Call, under the name that an observer gets to see. Open makes the
 * cursor, unless the constructor was given one, and the other members then work on it through
 * Opened. The Fields object is made on demand and shares the cursor. Arguments outside the
 * supported subset are answered with E_NOTIMPL.
 */
#include "standins/ado/recordset.h"

#include "com/out.h"
#include "standins/ado/connection.h"

namespace ado_standin {
namespace {

// An empty VARIANT does not count as an argument that was left out.
bool IsMissing(const VARIANT& argument) {
    // Automation passes an omitted optional argument as this very error code, so VT_ERROR alone is
    // not enough.
    return argument.vt == VT_ERROR && argument.scode == DISP_E_PARAMNOTFOUND;
}

}  // namespace

// A field that is still held must not keep the rows alive.
Recordset::~Recordset() {
    if (!cursor_) return;
    // ADO does not let a Recordset close in the middle of an edit, so a pending one is dropped
    // first.
    cursor_->CancelUpdate();
    cursor_->Close();
}

// Serves the operations that take and return nothing. They have no result to report a failure
// with, so one can only come as an exception.
HRESULT Recordset::Do(std::wstring_view member, void (jet::Cursor::*operation)()) noexcept {
    return Call(member, [&] {
        (Opened(cursor_).*operation)();
        return S_OK;
    });
}

STDMETHODIMP Recordset::Open(VARIANT source, VARIANT connection, CursorTypeEnum cursorType,
                             LockTypeEnum lockType, LONG) {
    // Taken before Call, which needs it as the subject. A source that is no text gives an empty
    // subject here and is refused inside.
    const std::wstring_view sql = source.vt == VT_BSTR ? com::View(source.bstrVal) : L"";
    return Call(L"Recordset.Open", sql, [&]() -> HRESULT {
        // Comes first, so that an open cursor is never replaced. After Close, the same Recordset
        // can be opened again.
        if (cursor_ && cursor_->IsOpen()) return adErrObjectOpen;
        if (source.vt != VT_BSTR || cursorType != adOpenStatic) return E_NOTIMPL;
        const auto database =
            Connection::From(connection.vt == VT_DISPATCH ? connection.pdispVal : nullptr)->Database();
        cursor_ = std::make_shared<jet::Cursor>(
            database, sql, lockType == adLockPessimistic || lockType == adLockOptimistic);
        // The old Fields hold the former cursor, and get_Fields would go on handing them out.
        fields_.Reset();
        return S_OK;
    });
}

STDMETHODIMP Recordset::Close() {
    return Do(L"Recordset.Close", &jet::Cursor::Close);
}

STDMETHODIMP Recordset::get_State(LONG* state) {
    return Call(L"Recordset.State", [&] {
        // Does without Opened, as a Recordset that was never opened must answer too.
        return com::Return(cursor_ && cursor_->IsOpen() ? adStateOpen : adStateClosed, state);
    });
}

STDMETHODIMP Recordset::get_Fields(ado::Fields** fields) {
    if (fields) *fields = nullptr;
    return Call(L"Recordset.Fields", [&] {
        // Called for its check alone, which is needed even when the Fields exist already.
        Opened(cursor_);
        if (!fields_) fields_ = com::Make<Fields>(cursor_);
        return com::Return(fields_, fields);
    });
}

STDMETHODIMP Recordset::get_BOF(VARIANT_BOOL* bof) {
    return Call(L"Recordset.BOF",
                [&] { return com::Return(com::ToVariantBool(Opened(cursor_).IsBof()), bof); });
}

STDMETHODIMP Recordset::get_EOF(VARIANT_BOOL* eof) {
    return Call(L"Recordset.EOF",
                [&] { return com::Return(com::ToVariantBool(Opened(cursor_).IsEof()), eof); });
}

STDMETHODIMP Recordset::get_RecordCount(ADO_LONGPTR* count) {
    return Call(L"Recordset.RecordCount", [&] { return com::Return(Opened(cursor_).Count(), count); });
}

STDMETHODIMP Recordset::get_AbsolutePosition(PositionEnum_Param* position) {
    return Call(L"Recordset.AbsolutePosition", [&] {
        // Through a long, as the enumeration has the special values only.
        return com::Return(Opened(cursor_).Position(), reinterpret_cast<long*>(position));
    });
}

STDMETHODIMP Recordset::Find(BSTR criteria, ADO_LONGPTR skip, SearchDirectionEnum direction, VARIANT start) {
    return Call(L"Recordset.Find", com::View(criteria), [&] {
        // Only a forward search from the current row is supported.
        if (skip != 0 || direction != adSearchForward || !IsMissing(start)) return E_NOTIMPL;
        Opened(cursor_).Find(com::View(criteria));
        return S_OK;
    });
}

STDMETHODIMP Recordset::AddNew(VARIANT fields, VARIANT values) {
    // Other arguments are refused before Do, so that call never gets to Call, unlike one that Find
    // refuses.
    return IsMissing(fields) && IsMissing(values) ? Do(L"Recordset.AddNew", &jet::Cursor::AddNew) : E_NOTIMPL;
}

STDMETHODIMP Recordset::Update(VARIANT fields, VARIANT values) {
    return IsMissing(fields) && IsMissing(values) ? Do(L"Recordset.Update", &jet::Cursor::Update) : E_NOTIMPL;
}

STDMETHODIMP Recordset::Delete(AffectEnum affected) {
    return affected == adAffectCurrent ? Do(L"Recordset.Delete", &jet::Cursor::Delete) : E_NOTIMPL;
}

}  // namespace ado_standin
