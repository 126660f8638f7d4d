/*
 * Tests the query object as a client of its COM interface sees it. A read query, stored or given
 * as SQL, takes its parameters first, runs once with Execute and is then read forwards. A write
 * query is open from the start, scrolls both ways, and uses Execute to store a changed or added
 * record. The tests fix which calls are refused in which state, how values are bound, and how
 * nulls and overlong texts are treated.
 */
#include "database/query.h"

#include "database/database_fixture.h"

namespace vantrel::test {
namespace {

using com::Variant;
using testing::ElementsAre;

// Sets the type alone. The caller fills in the value, and for a VT_BYREF type has to set the
// pointer before the variant is used.
Variant Zeroed(VARTYPE type) {
    Variant value;
    value.vt = type;
    return value;
}

class Query : public testing::Test {
protected:
    // The tables are created before the database object opens the file.
    Query() {
        catalogue.Execute(kLampTable);
        database = OpenDatabase(catalogue);
    }

    ComPtr<IQuery> Stored(const wchar_t* name) {
        return As<IQuery>(Get(database, &IDatabase::OpenStoredQuery, B(name)));
    }

    ComPtr<IQuery> Sql(const wchar_t* sql) {
        return As<IQuery>(Get(database, &IDatabase::CreateSQLQuery, B(sql)));
    }

    // The empty default condition selects the whole table.
    ComPtr<IQuery> Lamps(const wchar_t* condition = L"") {
        return As<IQuery>(Get(database, &IDatabase::CreateWriteQuery, B(L"Lamp"), B(condition)));
    }

    const Catalogue catalogue{Catalogue::Kind::kBare};
    ComPtr<IDatabase> database;
};

// Before Execute a read query answers like an empty one: both end tests are true and the counts
// are 0, while moving, finding and reading fail. Afterwards it stays read-only and cannot run
// again.
TEST_F(Query, AReadQueryIsEmptyUntilItRunsAndRunsOnce) {
    const auto query = Stored(L"All_Lamps");
    Variant value;
    long type = 0;
    EXPECT_EQ(Get(query, &IQuery::get_EOF), VARIANT_TRUE);
    EXPECT_EQ(Get(query, &IQuery::get_BOF), VARIANT_TRUE);
    EXPECT_EQ(Get(query, &IQuery::get_RecordCount), 0);
    EXPECT_EQ(Get(query, &IQuery::get_Position), 0);
    for (const auto move : {&IQuery::MoveFirst, &IQuery::MoveLast, &IQuery::MoveNext, &IQuery::MovePrev}) {
        EXPECT_HR((query.Get()->*move)(), E_UNEXPECTED);
    }
    EXPECT_HR(query->get_Field(0, &value), E_UNEXPECTED);
    EXPECT_HR(query->Find(B(L"LampID = 41")), E_UNEXPECTED);
    EXPECT_HR(As<IQueryInternal>(query)->GetFieldType(&value, &type), E_UNEXPECTED);
    // The type is set to 10 even though the call fails.
    EXPECT_EQ(type, 10);

    ASSERT_OK(query->Execute());
    EXPECT_HR(query->Execute(), E_UNEXPECTED);
    EXPECT_HR(query->AddNew(), E_UNEXPECTED);
    EXPECT_HR(query->put_Field(0, Variant(1)), E_UNEXPECTED);
    EXPECT_HR(query->Delete(), E_UNEXPECTED);
    // ADO gives -1 when the cursor cannot tell how many records there are.
    EXPECT_EQ(Get(query, &IQuery::get_RecordCount), -1);
    value = L"Flux";
    EXPECT_EQ(Get(As<IQueryInternal>(query), &IQueryInternal::GetFieldType, &value), adDouble);
    // The refused calls above did not move the cursor, so reading still starts at the first
    // record. The NULL name reads as an empty text.
    EXPECT_THAT(ReadRecords(query, 2), ElementsAre(L"41|Abc", L"50|Abxcd", L"60|"));
}

// A star stands for any run of characters and a question mark for one, so Ab*c? fits Abxcd with x
// and d. Without a wildcard the whole name has to match, regardless of case, hence Ab finds
// nothing. An empty pattern finds every row that has a name, which leaves out 60.
TEST_F(Query, TextParametersArePatterns) {
    const std::pair<const wchar_t*, Texts> cases[] = {
        {L"Ab*c?", {L"50"}}, {L"abc", {L"41"}}, {L"Ab", {}}, {L"", {L"41", L"50"}}, {L"' OR ''='", {}},
    };
    for (const auto& [pattern, expected] : cases) {
        const auto query = Stored(L"By_Name");
        ASSERT_OK(query->AddParameter(Variant(pattern)));
        ASSERT_OK(query->Execute());
        EXPECT_EQ(ReadRecords(query), expected) << pattern;
    }
}

// Of the three lamps, 50 alone passes all four conditions: it is above 45, equals 50, fits Ab* and
// has a flux of 200. Parameters bound in another order would find nothing.
TEST_F(Query, ParametersAreBoundInOrderWithTheValuesTheyHadWhenAdded) {
    const auto query =
        Sql(L"SELECT LampID FROM Lamp WHERE LampID > ? AND LampID = ? AND Name LIKE ? AND Flux = ?");
    Variant small = Zeroed(VT_I2);
    small.iVal = 45;
    long id = 50;
    Variant toId = Zeroed(VT_BYREF | VT_I4);
    toId.plVal = &id;
    Variant name = L"Ab*";

    ASSERT_OK(query->AddParameter(small));
    ASSERT_OK(query->AddParameter(toId));
    // An empty or missing value is refused and takes no place in the list, so the name added next
    // is still the third parameter.
    EXPECT_HR(query->AddParameter(Variant()), E_INVALIDARG);
    EXPECT_HR(query->AddParameter(ado::Missing()), E_INVALIDARG);
    ASSERT_OK(query->AddParameter(ReferenceTo(name)));
    ASSERT_OK(query->AddParameter(Variant(200.0)));
    // Both variables were passed by reference. Had the query kept the references, 41 would fail
    // the first condition and the new name the third.
    id = 41;
    name = L"changed";

    ASSERT_OK(query->Execute());
    EXPECT_THAT(ReadRecords(query), ElementsAre(L"50"));
}

TEST_F(Query, SinglesAndBooleansAreBoundAsSuch) {
    Variant flux = Zeroed(VT_R4);
    // 100.5 is exact in single precision too, so it equals the stored double.
    flux.fltVal = 100.5f;
    const auto query = Sql(L"SELECT LampID FROM Lamp WHERE Flux = ? AND TRUE = ?");
    ASSERT_OK(query->AddParameter(flux));
    ASSERT_OK(query->AddParameter(Variant::Bool(true)));
    ASSERT_OK(query->Execute());
    EXPECT_THAT(ReadRecords(query), ElementsAre(L"41"));
}

// AddParameter accepts these types without complaint; the refusal comes when Execute binds them.
TEST_F(Query, ATypeThatCannotBeBoundFailsTheExecution) {
    for (const VARTYPE type : {VT_DATE, VT_NULL, VT_UI1}) {
        const auto query = Stored(L"By_Name");
        ASSERT_OK(query->AddParameter(Zeroed(type)));
        EXPECT_HR(query->Execute(), E_INVALIDARG) << type;
    }
}

// A caller can put a default into the variant beforehand, as a NULL column leaves type and value
// untouched.
TEST_F(Query, ANullLeavesThePresetValue) {
    Variant value = 7;
    ASSERT_OK(Lamps(L"LampID = 60")->get_Field(1, &value));
    EXPECT_EQ(value.vt, VT_I4);
    EXPECT_EQ(value.lVal, 7);
    // The table has three columns counted from 0, so 3 is the first index past the end.
    EXPECT_HR(Lamps()->get_Field(3, &value), ado::kItemNotFound);
}

TEST_F(Query, AWriteQueryScrollsFindsChangesAndDeletes) {
    // The condition may carry an ORDER BY, which the positions below rely on.
    const auto query = Lamps(L"LampID > 0 ORDER BY LampID");
    EXPECT_EQ(Get(query, &IQuery::get_RecordCount), 3);
    ASSERT_OK(query->MoveLast());
    ASSERT_OK(query->MovePrev());
    // Positions count from 1: the last record is 3, and one step back is lamp 50.
    EXPECT_EQ(Get(query, &IQuery::get_Position), 2);
    ASSERT_OK(query->Delete());

    // Find searches from the first record, not from the current one, so it reaches a lamp that
    // comes before the deleted one.
    ASSERT_OK(query->Find(B(L"LampID = 41")));  // which lies behind
    ASSERT_OK(query->put_Field(2, Variant(1.5)));
    ASSERT_OK(query->Execute());
    ASSERT_OK(query->Find(B(L"LampID = 50")));
    // A search without a match succeeds and leaves the query at the end.
    EXPECT_TRUE(Get(query, &IQuery::get_EOF));
    EXPECT_THAT(catalogue.Rows(L"SELECT * FROM All_Lamps"), ElementsAre(L"41|Abc|1.5", L"60|NULL|NULL"));
}

TEST_F(Query, OnlyATextColumnCutsATextThatIsTooLong) {
    const auto query = Lamps();
    // Half of a character is no text: a cut leaves out the first half of a surrogate pair that would end it.
    for (const auto& [id, name] :
         {std::pair{L"123456", L"12345678"}, {L"123457", L"123456789"}, {L"123458", L"123456\U0001F600X"}}) {
        ASSERT_OK(query->AddNew());
        ASSERT_OK(query->put_Field(0, Variant(id)));
        ASSERT_OK(query->put_Field(1, Variant(name)));
        ASSERT_OK(query->Execute());
    }
    EXPECT_THAT(catalogue.Rows(L"SELECT LampID, Name FROM Lamp WHERE LampID > 60 ORDER BY LampID"),
                ElementsAre(L"123456|12345678", L"123457|1234567", L"123458|123456"));
}

// The query does not keep the connection open: once the database object is released, each of these
// calls reports a closed object.
TEST_F(Query, ReportsThatItsDatabaseIsGone) {
    const auto query = Lamps();
    database.Reset();

    long number = 0;
    VARIANT_BOOL atEnd = VARIANT_FALSE;
    EXPECT_HR(query->get_Position(&number), ado::kObjectClosed);
    EXPECT_HR(query->get_RecordCount(&number), ado::kObjectClosed);
    EXPECT_HR(query->get_EOF(&atEnd), ado::kObjectClosed);
}

}  // namespace
}  // namespace vantrel::test
