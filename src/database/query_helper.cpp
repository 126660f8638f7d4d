#include "database/query_helper.h"

#include <utility>

#include <fmt/xchar.h>

#include "com/bstr.h"
#include "com/variant_array.h"
#include "idl/ado.h"

namespace vantrel {
namespace {

long LongOrZero(const VARIANT& value) {
    return value.vt == VT_I4 ? value.lVal : 0;
}

}  // namespace

void CQueryHelperBase::Rewind() noexcept {
    fieldIndex_ = 0;
    firstRow_ = true;
}

bool CQueryHelperBase::NextRow() {
    if (!std::exchange(firstRow_, false)) com::ThrowIfFailed(query_.MoveNext());
    fieldIndex_ = 0;
    return !IsEOF();
}

bool CQueryHelperBase::IsEOF() const {
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    com::ThrowIfFailed(query_.GetEOF(atEnd));
    return atEnd != VARIANT_FALSE;
}

bool CQueryHelperBase::HasNextField() const {
    const HRESULT result = query_.HasField(com::Variant(fieldIndex_));
    com::ThrowIfFailed(result);
    return result == S_OK;
}

com::Variant CQueryHelperBase::ReadValue() {
    com::Variant value;
    com::ThrowIfFailed(query_.GetField(fieldIndex_++, value));
    return value;
}

// The stored queries of older catalogues have fewer columns than are asked for. What is read from a table,
// though, decides what is written to it.
com::Variant CQueryHelperBase::ReadOrEmpty() {
    com::Variant value;
    const HRESULT result = query_.GetField(fieldIndex_++, value);
    if (query_.IsWritable() || result == E_OUTOFMEMORY) com::ThrowIfFailed(result);
    return value;
}

long CQueryHelperBase::ReadId() {
    return LongOrZero(ReadValue());
}

long CQueryHelperBase::ReadLong() {
    return LongOrZero(ReadOrEmpty());
}

double CQueryHelperBase::ReadDouble() {
    const com::Variant value = ReadOrEmpty();
    return value.vt == VT_R8 ? value.dblVal : 0.0;
}

std::wstring CQueryHelperBase::ReadString() {
    const com::Variant value = ReadOrEmpty();
    return std::wstring(value.vt == VT_BSTR ? com::View(value.bstrVal) : L"");
}

com::Bytes CQueryHelperBase::ReadBytes() {
    const com::Variant value = ReadOrEmpty();
    com::Bytes bytes;
    if (value.vt == (VT_ARRAY | VT_UI1) && value.parray)
        com::ThrowIfFailed(com::VariantArrayToBytes(value, bytes));
    return bytes;
}

CReadQueryHelperBase::CReadQueryHelperBase(const CDatabaseBase& database, std::wstring_view name,
                                           Parameters parameters)
    : CQueryHelperBase(database) {
    OpenStoredQuery(name);
    Execute(parameters);
}

void CReadQueryHelperBase::OpenStoredQuery(std::wstring_view name) {
    com::ThrowIfFailed(query_.OpenStoredQuery(database_, name));
}

bool CReadQueryHelperBase::OpenStoredQueryIfAny(std::wstring_view name) {
    const HRESULT result = query_.OpenStoredQuery(database_, name);
    if (result == ado::kItemNotFound) return false;
    com::ThrowIfFailed(result);
    return true;
}

void CReadQueryHelperBase::CreateSQLQuery(std::wstring_view sql) {
    com::ThrowIfFailed(query_.CreateSQLQuery(database_, sql));
}

int CReadQueryHelperBase::OpenNewestVersion(std::wstring_view name, int highestVersion) {
    for (int version = highestVersion; version > 1; --version) {
        if (SUCCEEDED(query_.OpenStoredQuery(database_, fmt::format(L"{}{}", name, version)))) return version;
    }
    OpenStoredQuery(name);
    return 1;
}

void CReadQueryHelperBase::Execute(Parameters parameters) {
    Rewind();
    for (const com::Variant& value : parameters) com::ThrowIfFailed(query_.AddParameter(value));
    com::ThrowIfFailed(query_.Execute());
}

}  // namespace vantrel
