#pragma once

#include <memory>

#include "standins/ado/fields.h"

namespace ado_standin {

// Members of the interface that are not overridden here are left to unused::Recordset.
class Recordset final : public com::Object<Recordset, unused::Recordset> {
public:
    Recordset() = default;
    // Takes a cursor that was made elsewhere, so Open is not needed first.
    explicit Recordset(std::shared_ptr<jet::Cursor> cursor) : cursor_(std::move(cursor)) {}
    ~Recordset();

    // Only SQL text can be opened, and only as a static cursor.
    STDMETHODIMP Open(VARIANT source, VARIANT connection, CursorTypeEnum cursorType, LockTypeEnum lockType,
                      LONG options) override;
    STDMETHODIMP Close() override;
    STDMETHODIMP get_State(LONG* state) override;
    STDMETHODIMP get_Fields(ado::Fields** fields) override;

    STDMETHODIMP get_BOF(VARIANT_BOOL* bof) override;
    STDMETHODIMP get_EOF(VARIANT_BOOL* eof) override;
    STDMETHODIMP get_RecordCount(ADO_LONGPTR* count) override;
    STDMETHODIMP get_AbsolutePosition(PositionEnum_Param* position) override;
    STDMETHODIMP MoveFirst() override { return Do(L"Recordset.MoveFirst", &jet::Cursor::MoveFirst); }
    STDMETHODIMP MoveLast() override { return Do(L"Recordset.MoveLast", &jet::Cursor::MoveLast); }
    STDMETHODIMP MoveNext() override { return Do(L"Recordset.MoveNext", &jet::Cursor::MoveNext); }
    STDMETHODIMP MovePrevious() override { return Do(L"Recordset.MovePrevious", &jet::Cursor::MovePrevious); }
    STDMETHODIMP Find(BSTR criteria, ADO_LONGPTR skip, SearchDirectionEnum direction, VARIANT start) override;

    STDMETHODIMP AddNew(VARIANT fields, VARIANT values) override;
    STDMETHODIMP Update(VARIANT fields, VARIANT values) override;
    STDMETHODIMP CancelUpdate() override { return Do(L"Recordset.CancelUpdate", &jet::Cursor::CancelUpdate); }
    STDMETHODIMP Delete(AffectEnum affected) override;

private:
    // Runs one operation of the cursor under the member's name.
    HRESULT Do(std::wstring_view member, void (jet::Cursor::*operation)()) noexcept;

    // Null until there is something to read. It stays set after Close, so being set does not mean
    // being open.
    std::shared_ptr<jet::Cursor> cursor_;
    // Belongs to the present cursor_, and must be reset whenever that is replaced.
    ComPtr<Fields> fields_;  // made on first use
};

}  // namespace ado_standin
