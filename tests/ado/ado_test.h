// A connection to a small catalogue, and short ways to make the ADO calls that the library makes.
#pragma once

#include <string>
#include <vector>

#include "support/ado_calls.h"
#include "support/assertions.h"
#include "support/catalogue.h"
#include "support/objects.h"

// After the Windows headers, which they need.
#include <oledberr.h>
#include <transact.h>

namespace vantrel::test {

class AdoTest : public testing::Test {
protected:
    using Rows = ComPtr<ado::Recordset>;

    AdoTest() {
        catalogue_.Execute(L"CREATE TABLE Lamp (ID LONG NOT NULL PRIMARY KEY, Name TEXT(10), Flux DOUBLE)");
        catalogue_.Insert(L"Lamp", {{1, L"LED", 900.5}, {2, L"Röhre", 3350}, {3, L"5\" o'clock", 60}});
        connection_ = catalogue_.Connect();
    }

    static HRESULT Run(const ComPtr<ado::Command>& command, long type,
                       const std::vector<com::Variant>& arguments, Rows& rows) {
        for (const com::Variant& argument : arguments) {
            ComPtr<ado::Parameter> parameter;
            RETURN_IF_FAILED(command->CreateParameter(B(L""), DataTypeEnum(argument.vt), adParamInput, 100,
                                                      argument, &parameter));
            RETURN_IF_FAILED(Get(command, &ado::Command::get_Parameters)->Append(parameter.Get()));
        }
        return command->Execute(nullptr, nullptr, type, &rows);
    }

    HRESULT TryExecute(std::wstring_view sql, const std::vector<com::Variant>& arguments, Rows& rows) {
        const auto command = Create<ado::Command>(ado::kCommandClass);
        RETURN_IF_FAILED(command->putref_ActiveConnection(connection_.Get()));
        RETURN_IF_FAILED(command->put_CommandText(B(sql)));
        return Run(command, adCmdText, arguments, rows);
    }

    HRESULT TryExecute(std::wstring_view sql, const std::vector<com::Variant>& arguments = {}) {
        Rows rows;
        return TryExecute(sql, arguments, rows);
    }

    Rows Execute(std::wstring_view sql, const std::vector<com::Variant>& arguments = {}) {
        Rows rows;
        Require(TryExecute(sql, arguments, rows));
        return rows;
    }

    // Static and pessimistic.
    Rows Open(std::wstring_view sql) {
        const auto rows = Create<ado::Recordset>(ado::kRecordsetClass);
        Require(rows->Open(com::Variant(sql), com::Variant(connection_.Get()), adOpenStatic,
                           adLockPessimistic, -1));
        return rows;
    }

    static ComPtr<ado::Field> FieldOf(const Rows& rows, const com::Variant& column) {
        return Get(Get(rows, &ado::Recordset::get_Fields), &ado::Fields::get_Item, column);
    }

    static com::Variant Read(const Rows& rows, int column) {
        return Get(FieldOf(rows, column), &ado::Field::get_Value);
    }
    static HRESULT TryRead(const Rows& rows) { return FieldOf(rows, 0)->get_Value(com::Variant().Put()); }
    static HRESULT Put(const Rows& rows, int column, const com::Variant& value) {
        return FieldOf(rows, column)->put_Value(value);
    }
    static HRESULT AddNew(const Rows& rows) { return rows->AddNew(ado::Missing(), ado::Missing()); }
    static HRESULT Update(const Rows& rows) { return rows->Update(ado::Missing(), ado::Missing()); }
    static bool IsEof(const Rows& rows) { return Get(rows, &ado::Recordset::get_EOF); }
    static long Count(const Rows& rows) { return Get(rows, &ado::Recordset::get_RecordCount); }

    // The first column of the current row and of all after it.
    static std::vector<long> Ids(const Rows& rows) {
        std::vector<long> ids;
        for (; !IsEof(rows); Require(rows->MoveNext())) ids.push_back(Read(rows, 0).lVal);
        return ids;
    }

    Catalogue catalogue_{Catalogue::Kind::kBare};
    ComPtr<ado::Connection> connection_;
};

}  // namespace vantrel::test
