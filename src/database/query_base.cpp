#include "database/query_base.h"

#include <algorithm>
#include <utility>

#include <fmt/xchar.h>

#include "com/bstr.h"
#include "database/parameter.h"
#include "idl/ado.h"

namespace vantrel {
namespace {

struct ParameterType {
    VARTYPE variantType;
    DataTypeEnum adoType;
    long size;  // a text has its own length instead
};

constexpr ParameterType kParameterTypes[] = {
    {VT_I2, adSmallInt, 4}, {VT_I4, adInteger, 4},   {VT_R4, adSingle, 4},       {VT_R8, adDouble, 8},
    {VT_BSTR, adBSTR, 0},   {VT_BOOL, adBoolean, 4}, {VT_VARIANT, adVariant, 4},
};

HRESULT Bind(ado::Command& command, const VARIANT& value) {
    const auto type = std::ranges::find(kParameterTypes, value.vt & VT_TYPEMASK, &ParameterType::variantType);
    if (type == std::end(kParameterTypes)) return E_INVALIDARG;
    const long size = value.vt == VT_BSTR ? SysStringLen(value.bstrVal) : type->size;

    ComPtr<ado::Parameter> parameter;
    RETURN_IF_FAILED(
        command.CreateParameter(com::Bstr(L"").Get(), type->adoType, adParamInput, size, value, &parameter));
    ComPtr<ado::Parameters> parameters;
    RETURN_IF_FAILED(command.get_Parameters(&parameters));
    return parameters->Append(parameter.Get());
}

std::wstring WithoutBrackets(std::wstring_view name) {
    std::wstring bare(name.substr(name.starts_with(L'[') ? 1 : 0));
    if (const size_t closing = bare.find(L']'); closing != bare.npos) bare.erase(closing, 1);
    return bare;
}

// Only in a text column is the defined size a number of characters: "12345" fits a Long, whose size is 4.
bool IsText(DataTypeEnum type) {
    constexpr DataTypeEnum kTextTypes[] = {adBSTR,     adChar,        adWChar,       adVarChar,
                                           adVarWChar, adLongVarChar, adLongVarWChar};
    return std::ranges::count(kTextTypes, type) != 0;
}

// ADO has successes of its own, which mean nothing to our callers.
HRESULT OkOrFailure(HRESULT result) {
    return FAILED(result) ? result : S_OK;
}

}  // namespace

CQueryBase::CQueryBase() noexcept = default;

CQueryBase::~CQueryBase() {
    Close();
}

void CQueryBase::Close() noexcept {
    isSqlText_ = writable_ = false;
    parameters_.clear();
    // Refused when it is closed already or a record is being edited; the release then does all that is left.
    if (recordset_) recordset_->Close();
    command_.Reset();
    recordset_.Reset();
}

HRESULT CQueryBase::OpenStoredQuery(const CDatabaseBase& database, std::wstring_view name) {
    Close();
    return database.GetStoredCommand(WithoutBrackets(name), command_);
}

HRESULT CQueryBase::CreateSQLQuery(const CDatabaseBase& database, std::wstring_view sql) {
    Close();
    if (!database.WasOpened()) return E_UNEXPECTED;
    ComPtr<ado::Command> command;
    RETURN_IF_FAILED(com::CreateInstance(ado::kCommandClass, command));
    RETURN_IF_FAILED(command->putref_ActiveConnection(database.connection_.Get()));
    RETURN_IF_FAILED(command->put_CommandText(com::Bstr(sql).Get()));
    command_ = command;
    isSqlText_ = true;
    return S_OK;
}

HRESULT CQueryBase::CreateWriteQuery(std::wstring_view table, const CDatabaseBase& database,
                                     std::wstring_view condition) {
    Close();
    if (!database.WasOpened()) return E_UNEXPECTED;
    const com::Variant sql =
        fmt::format(L"SELECT * FROM {}{}{}", table, condition.empty() ? L"" : L" WHERE ", condition);
    ComPtr<ado::Recordset> recordset;
    RETURN_IF_FAILED(com::CreateInstance(ado::kRecordsetClass, recordset));
    RETURN_IF_FAILED(recordset->Open(sql, com::Variant(database.connection_.Get()), adOpenStatic,
                                     adLockPessimistic, adCmdUnspecified));
    recordset_ = recordset;
    writable_ = true;
    return S_OK;
}

HRESULT CQueryBase::AddParameter(const VARIANT& value) {
    if (value.vt == VT_EMPTY || value.vt == VT_ERROR) return E_INVALIDARG;
    parameters_.push_back(ToParameter(value));
    return S_OK;
}

HRESULT CQueryBase::Execute() {
    if (!command_) return E_UNEXPECTED;
    for (const com::Variant& value : parameters_) RETURN_IF_FAILED(Bind(*command_.Get(), value));
    const HRESULT result =
        command_->Execute(nullptr, nullptr, isSqlText_ ? adCmdText : adCmdStoredProc, &recordset_);
    command_.Reset();
    parameters_.clear();
    return result;
}

HRESULT CQueryBase::GetEOF(VARIANT_BOOL& atEnd) const noexcept {
    atEnd = VARIANT_TRUE;
    return recordset_ ? recordset_->get_EOF(&atEnd) : S_OK;
}

HRESULT CQueryBase::GetBOF(VARIANT_BOOL& atBeginning) const noexcept {
    atBeginning = VARIANT_TRUE;
    return recordset_ ? recordset_->get_BOF(&atBeginning) : S_OK;
}

HRESULT CQueryBase::GetPosition(long& position) const noexcept {
    position = 0;
    if (!recordset_) return S_OK;
    PositionEnum_Param answer{};
    RETURN_IF_FAILED(recordset_->get_AbsolutePosition(&answer));
    position = answer;
    return S_OK;
}

HRESULT CQueryBase::GetRecordCount(long& count) const noexcept {
    count = 0;
    return recordset_ ? OkOrFailure(recordset_->get_RecordCount(&count)) : S_OK;
}

HRESULT CQueryBase::MoveFirst() noexcept {
    return recordset_ ? recordset_->MoveFirst() : E_UNEXPECTED;
}

HRESULT CQueryBase::MoveLast() noexcept {
    return recordset_ ? recordset_->MoveLast() : E_UNEXPECTED;
}

HRESULT CQueryBase::MoveNext() noexcept {
    return recordset_ ? recordset_->MoveNext() : E_UNEXPECTED;
}

HRESULT CQueryBase::MovePrevious() noexcept {
    return recordset_ ? recordset_->MovePrevious() : E_UNEXPECTED;
}

HRESULT CQueryBase::Find(std::wstring_view criteria) {
    RETURN_IF_FAILED(MoveFirst());
    return OkOrFailure(recordset_->Find(com::Bstr(criteria).Get(), 0, adSearchForward, ado::Missing()));
}

HRESULT CQueryBase::FindField(const VARIANT& column, ComPtr<ado::Field>& field) const noexcept {
    if (!recordset_) return E_UNEXPECTED;
    ComPtr<ado::Fields> fields;
    RETURN_IF_FAILED(recordset_->get_Fields(&fields));
    return fields->get_Item(column, &field);
}

HRESULT CQueryBase::GetField(long column, VARIANT& value) const noexcept {
    ComPtr<ado::Field> field;
    RETURN_IF_FAILED(FindField(com::Variant(column), field));
    com::Variant stored;
    RETURN_IF_FAILED(field->get_Value(&stored));
    if (stored.vt != VT_NULL) std::swap<VARIANT>(value, stored);
    return S_OK;
}

HRESULT CQueryBase::GetFieldName(long column, std::wstring& name) const {
    ComPtr<ado::Field> field;
    RETURN_IF_FAILED(FindField(com::Variant(column), field));
    com::Bstr answer;
    RETURN_IF_FAILED(field->get_Name(answer.Put()));
    name = answer.View();
    return S_OK;
}

HRESULT CQueryBase::GetFieldType(const VARIANT& column, long& type) const noexcept {
    type = adError;
    ComPtr<ado::Field> field;
    RETURN_IF_FAILED(FindField(column, field));
    DataTypeEnum answer = adError;
    RETURN_IF_FAILED(field->get_Type(&answer));
    type = answer;
    return S_OK;
}

HRESULT CQueryBase::HasField(const VARIANT& column) const noexcept {
    ComPtr<ado::Field> field;
    const HRESULT result = FindField(column, field);
    return result == ado::kItemNotFound ? S_FALSE : OkOrFailure(result);
}

HRESULT CQueryBase::GetColumnWidth(const VARIANT& column, ColumnWidth& width) const noexcept {
    width = {};
    ComPtr<ado::Field> field;
    RETURN_IF_FAILED(FindField(column, field));
    return WidthOf(*field.Get(), width);
}

HRESULT CQueryBase::WidthOf(ado::Field& field, ColumnWidth& width) noexcept {
    DataTypeEnum type = adEmpty;
    RETURN_IF_FAILED(field.get_Type(&type));
    if (!IsText(type)) return S_OK;
    ADO_LONGPTR size = 0;
    RETURN_IF_FAILED(field.get_DefinedSize(&size));
    width = ColumnWidth::OfText(size);
    return S_OK;
}

HRESULT CQueryBase::AddNew() noexcept {
    return writable_ ? OkOrFailure(recordset_->AddNew(ado::Missing(), ado::Missing())) : E_UNEXPECTED;
}

HRESULT CQueryBase::PutField(long column, const VARIANT& value) {
    if (!writable_) return E_UNEXPECTED;
    ComPtr<ado::Field> field;
    RETURN_IF_FAILED(FindField(com::Variant(column), field));
    const VARIANT& given = com::Dereference(value);
    if (given.vt != VT_BSTR) return OkOrFailure(field->put_Value(given));
    ColumnWidth width;
    RETURN_IF_FAILED(WidthOf(*field.Get(), width));
    const std::wstring_view text(given.bstrVal, SysStringLen(given.bstrVal));
    if (width.KeepsWhole(text)) return OkOrFailure(field->put_Value(given));
    return OkOrFailure(field->put_Value(com::Variant(width.StoredForm(text))));
}

HRESULT CQueryBase::Update() noexcept {
    return writable_ ? OkOrFailure(recordset_->Update(ado::Missing(), ado::Missing())) : E_UNEXPECTED;
}

HRESULT CQueryBase::Delete() noexcept {
    return writable_ ? OkOrFailure(recordset_->Delete(adAffectCurrent)) : E_UNEXPECTED;
}

}  // namespace vantrel
