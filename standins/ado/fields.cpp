#include "standins/ado/fields.h"

#include "com/out.h"
#include "standins/ado/call.h"

namespace ado_standin {
namespace {

class Field final : public com::Object<Field, unused::Field> {
public:
    Field(std::shared_ptr<jet::Cursor> cursor, size_t column) : cursor_(std::move(cursor)), column_(column) {}

    STDMETHODIMP get_Name(BSTR* name) override {
        return Call(L"Field.Name", [&] { return com::Return(Column().name, name); });
    }

    STDMETHODIMP get_Type(DataTypeEnum* type) override {
        return Call(L"Field.Type", [&] { return com::Return(Column().type.adoType, type); });
    }

    STDMETHODIMP get_DefinedSize(ADO_LONGPTR* size) override {
        return Call(L"Field.DefinedSize", [&] { return com::Return(Column().type.size, size); });
    }

    STDMETHODIMP get_Value(VARIANT* value) override {
        return Call(L"Field.Value", [&] {
            if (!value) return E_POINTER;
            *value = jet::ToVariant(Opened(cursor_).Get(column_), Column().type).Detach();
            return S_OK;
        });
    }

    STDMETHODIMP put_Value(VARIANT value) override {
        return Call(L"Field.PutValue", [&] {
            Opened(cursor_).Put(column_, jet::FromVariant(value));
            return S_OK;
        });
    }

private:
    const jet::Column& Column() const { return Opened(cursor_).Columns()[column_]; }

    std::shared_ptr<jet::Cursor> cursor_;
    size_t column_;
};

}  // namespace

jet::Cursor& Opened(const std::shared_ptr<jet::Cursor>& cursor) {
    if (!cursor || !cursor->IsOpen()) throw com::Error(ado::kObjectClosed);
    return *cursor;
}

Fields::Fields(std::shared_ptr<jet::Cursor> cursor) : cursor_(std::move(cursor)) {
    for (size_t i = 0; i < cursor_->Columns().size(); ++i) fields_.push_back(com::Make<Field>(cursor_, i));
}

STDMETHODIMP Fields::get_Count(long* count) {
    return Call(L"Fields.Count", [&] { return com::Return(Opened(cursor_).Columns().size(), count); });
}

STDMETHODIMP Fields::get_Item(VARIANT index, ado::Field** field) {
    if (field) *field = nullptr;
    const VARIANT& key = com::Dereference(index);
    const std::wstring_view name = key.vt == VT_BSTR ? com::View(key.bstrVal) : L"";
    return Call(L"Fields.Item", name, [&] {
        const jet::Cursor& cursor = Opened(cursor_);
        long column = -1;
        if (key.vt == VT_BSTR) {
            column = cursor.ColumnNamed(name);
        } else if (FAILED(com::Convert(key, column)) || column < 0 || column >= std::ssize(fields_)) {
            return ado::kItemNotFound;
        }
        return com::Return(fields_[column], field);
    });
}

}  // namespace ado_standin
