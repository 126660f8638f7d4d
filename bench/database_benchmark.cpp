/*
 * Times a walk over 10,000 rows through IQuery against the same walk through an ADO recordset.
 * Both sides read the same file, which is filled beforehand, and share TimeWalk, so they differ
 * only in how they step and fetch a field. A walk ends at the last record, so each run creates and
 * executes a query of its own.
 */
#include "bench/benchmark.h"
#include "idl/vantrel.h"
#include "support/catalogue.h"
#include "support/objects.h"

namespace vantrel::bench {
namespace {

using test::B;
using test::Require;

constexpr long kRows = 10'000;
// Must match the table that FillWideTable creates: ID, three LONG, three DOUBLE and three TEXT
// columns make 10. TimeWalk reads them by position, from 0 to 9.
constexpr long kColumns = 10;
constexpr wchar_t kSelect[] = L"SELECT * FROM Wide";

void FillWideTable(const test::Catalogue& catalogue) {
    catalogue.Execute(
        LR"(CREATE TABLE Wide (ID LONG NOT NULL PRIMARY KEY, N1 LONG, N2 LONG, N3 LONG,
                          D1 DOUBLE, D2 DOUBLE, D3 DOUBLE, T1 TEXT(64), T2 TEXT(64), T3 TEXT(64)))");
    std::vector<jet::Row> rows;
    // The values stand in the order of the columns. The id is the primary key and must not repeat;
    // it also goes into T3 as text.
    for (long id = 1; id <= kRows; ++id) {
        rows.push_back({id, 1, 2, 3, 0.5, 1.5, 2.5, L"Downlight", L"Office", std::to_wstring(id)});
    }
    catalogue.Insert(L"Wide", rows);
}

// Neither side counts the time that the query takes to run.
template <class Records, class ReadField>
double TimeWalk(Records& records, ReadField readField) {
    // EOF is asked before each row, so an empty result reads nothing. The comma first checks the
    // call and then tests its answer. A full walk makes 10,000 * 10 = 100,000 field reads.
    return Milliseconds([&] {
        for (VARIANT_BOOL atEnd = VARIANT_FALSE; Require(records.get_EOF(&atEnd)), !atEnd;) {
            for (long column = 0; column < kColumns; ++column) {
                com::Variant value;
                readField(column, value);
            }
            Require(records.MoveNext());
        }
    });
}

double WalkQuery(const ComPtr<IDatabase>& database) {
    const auto query = test::As<IQuery>(test::Get(database, &IDatabase::CreateSQLQuery, B(kSelect)));
    Require(query->Execute());
    return TimeWalk(*query.Get(),
                    [&](long column, VARIANT& value) { Require(query->get_Field(column, &value)); });
}

double WalkRecordset(const ComPtr<ado::Connection>& connection) {
    const auto command = test::Create<ado::Command>(ado::kCommandClass);
    Require(command->putref_ActiveConnection(connection.Get()));
    Require(command->put_CommandText(B(kSelect)));
    ComPtr<ado::Recordset> recordset;
    Require(command->Execute(nullptr, nullptr, adCmdText, &recordset));

    // The field is looked up afresh for each value, and that lookup counts towards the baseline.
    return TimeWalk(*recordset.Get(), [&](long column, VARIANT& value) {
        ComPtr<ado::Fields> fields;
        Require(recordset->get_Fields(&fields));
        ComPtr<ado::Field> field;
        Require(fields->get_Item(com::Variant(column), &field));
        Require(field->get_Value(&value));
    });
}

BENCHMARK(WalkRecords) {
    const test::Catalogue catalogue(test::Catalogue::Kind::kBare);
    FillWideTable(catalogue);
    const auto database = test::Create<IDatabase>(CLSID_Database);
    Require(database->OpenFile(B(catalogue.Path()), 2057));
    // Opened once, outside the measured runs, just as the database on our side is.
    const auto connection = catalogue.Connect();

    CompareMeasured(
        "Walk 10,000 rows of 10 columns through IQuery", {.limit = 1.25}, [&] { return WalkQuery(database); },
        [&] { return WalkRecordset(connection); });
}

}  // namespace
}  // namespace vantrel::bench
