// What the tests of the database classes share.
#pragma once

#include <string>
#include <vector>

#include "idl/vantrel.h"
#include "support/ado_calls.h"
#include "support/assertions.h"
#include "support/catalogue.h"
#include "support/objects.h"

namespace vantrel::test {

using Texts = std::vector<std::wstring>;

inline constexpr HRESULT kDiskError = STG_E_READFAULT;

// One table with three rows, a procedure and a view.
inline constexpr std::wstring_view kLampTable =
    LR"(
    CREATE TABLE Lamp (LampID LONG NOT NULL PRIMARY KEY, Name TEXT(8), Flux DOUBLE);
    INSERT INTO Lamp VALUES (41, 'Abc', 100.5);
    INSERT INTO Lamp VALUES (50, 'Abxcd', 200);
    INSERT INTO Lamp VALUES (60, NULL, NULL);
    CREATE PROCEDURE By_Name (pName TEXT) AS SELECT LampID FROM Lamp WHERE Name LIKE pName ORDER BY LampID;
    CREATE VIEW All_Lamps AS SELECT * FROM Lamp ORDER BY LampID)";

inline ComPtr<IDatabase> OpenDatabase(const Catalogue& catalogue, long language = 2057) {
    const auto database = Create<IDatabase>(CLSID_Database);
    Require(database->OpenFile(B(catalogue.Path()), language));
    return database;
}

// The records from the current one on, as texts such as L"41|Abc".
inline Texts ReadRecords(const ComPtr<IQuery>& query, long columns = 1) {
    Texts records;
    for (; !Get(query, &IQuery::get_EOF); Require(query->MoveNext())) {
        std::wstring record;
        for (long column = 0; column < columns; ++column) {
            std::wstring text;
            Require(com::Convert(Get(query, &IQuery::get_Field, column), text));
            record += (column == 0 ? L"" : L"|") + text;
        }
        records.push_back(record);
    }
    return records;
}

// How a script passes a variable.
inline VARIANT ReferenceTo(VARIANT& variable) {
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = &variable;
    return reference;
}

// The failure that `work` throws, or S_OK.
template <class Work>
HRESULT Thrown(Work work) {
    return com::Guard([&] {
        work();
        return S_OK;
    });
}

}  // namespace vantrel::test
