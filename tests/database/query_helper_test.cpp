/*
 * Tests the helpers that C++ code uses to read and write tables, and the transaction helper around
 * them. Readers go through a record column by column, writers find rows by a Where and make new
 * IDs themselves, and failures arrive as exceptions that Thrown turns back into an HRESULT.
 * Several tests make a chosen ADO call fail, to prove that an error is never taken for missing
 * data and leaves no half-written row. Results are read back through the catalogue, apart from the
 * helpers under test.
 */
#include "database/query_helper.h"

#include <limits>

#include "database/database_fixture.h"
#include "database/transaction_helper.h"
#include "database/write_query_helper.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

// The members are built in the order of their declaration, before the body of the constructor
// runs. The write helper is therefore created while the file is still closed and the table does
// not exist yet, so its constructor must not use either.
class QueryHelper : public testing::Test {
protected:
    QueryHelper() {
        catalogue.Execute(kLampTable);
        Require(database.OpebMDBFile(catalogue.Path(), 2057));
    }

    Texts Ids() const { return catalogue.Rows(L"SELECT LampID FROM Lamp ORDER BY LampID"); }

    const Catalogue catalogue{Catalogue::Kind::kBare};
    CDatabaseBase database;
    CWriteQueryHelperBase lamps{database, L"Lamp"};
    const Texts originalIds{L"41", L"50", L"60"};
};

// Each read takes the next column and moves on, even when the value has another type. NextRow
// returns to the first column.
TEST_F(QueryHelper, ReadsRowByRowAndGivesDefaultsForWhatIsNotOfItsType) {
    CReadQueryHelperBase rows(database, L"All_Lamps", {});
    ASSERT_TRUE(rows.NextRow());
    EXPECT_EQ(rows.ReadLong(), 41);
    EXPECT_EQ(rows.ReadString(), L"Abc");
    EXPECT_EQ(rows.ReadDouble(), 100.5);
    EXPECT_EQ(rows.ReadLong(), 0);  // no such column
    // An ID has no sensible default, so the missing column that gave 0 above throws here.
    EXPECT_HR(Thrown([&] { rows.ReadId(); }), ado::kItemNotFound);

    ASSERT_TRUE(rows.NextRow());
    // No conversion takes place: the column holds the whole number 50, yet reading it as a double
    // gives 0.
    EXPECT_EQ(rows.ReadDouble(), 0.0);
    EXPECT_EQ(rows.ReadBytes(), com::Bytes());
    EXPECT_EQ(rows.ReadLong(), 0);

    ASSERT_TRUE(rows.NextRow());
    rows.Skip();
    EXPECT_EQ(rows.ReadString(), L"");
    EXPECT_FALSE(rows.NextRow());

    // The same helper can be given another query after it has come to the end of one.
    rows.OpenStoredQuery(L"By_Name");
    rows.Execute({L"abc"});
    ASSERT_TRUE(rows.NextRow());
    EXPECT_EQ(rows.ReadLong(), 41);
}

TEST_F(QueryHelper, AFailedMoveOrEndTestFailsTheRead) {
    for (const wchar_t* call : {L"Recordset.MoveNext", L"Recordset.EOF"}) {
        CReadQueryHelperBase rows(database, L"All_Lamps", {});
        ASSERT_TRUE(rows.NextRow());
        // The faults are set up after the first NextRow, so they hit the step from the first
        // record to the second.
        AdoCalls calls;
        calls.Fail(call, 1, kDiskError);
        EXPECT_HR(Thrown([&] { rows.NextRow(); }), kDiskError) << call;
    }
}

TEST_F(QueryHelper, OpensTheNewestVersionOfAQuery) {
    catalogue.Execute(L"CREATE VIEW All_Lamps3 AS SELECT Name FROM Lamp WHERE LampID = 41");
    CReadQueryHelperBase rows(database);
    // Version 3 is above the limit of 2 and there is no All_Lamps2, so the name without a number
    // is opened and counts as version 1.
    EXPECT_EQ(rows.OpenNewestVersion(L"All_Lamps", 2), 1);
    EXPECT_HR(Thrown([&] { rows.OpenNewestVersion(L"No_Lamps", 3); }), ado::kItemNotFound);
    // There is no version 5 or 4, so this one lands on All_Lamps3.
    EXPECT_EQ(rows.OpenNewestVersion(L"All_Lamps", 5), 3);
    rows.Execute();
    // The first record is current right after Execute, so it can be read without NextRow.
    EXPECT_EQ(rows.ReadString(), L"Abc");
}

// False means that the query is known to be absent. If a disk error gave false too, a caller would
// carry on as if the catalogue lacked the query.
TEST_F(QueryHelper, AFailedLookUpIsNotTakenForAMissingQuery) {
    EXPECT_TRUE(database.HasStoredQuery(L"By_Name"));
    EXPECT_FALSE(database.HasStoredQuery(L"Get_ULD"));
    AdoCalls calls;
    calls.Fail(L"Procedures.Item", 1, kDiskError);
    EXPECT_HR(Thrown([&] { database.HasStoredQuery(L"By_Name"); }), kDiskError);
}

TEST_F(QueryHelper, ANewIdFollowsTheGreatestOne) {
    catalogue.Execute(L"CREATE TABLE [_Loose] ([Its id] LONG, Name TEXT(8))");
    const CWriteQueryHelperBase loose(database, L"_Loose");
    // In an empty table the IDs start at 1. The ID is the first column, whatever its name, here
    // one with a space in it.
    EXPECT_EQ(loose.AddNewRow({L"first"}), 1);
    loose.Add({9, L"middle"});
    loose.Add({4, L"last"});
    // The greatest ID is 9 although 4 was added last, so the next one is 10.
    EXPECT_EQ(loose.NewId(), 10);

    // With the greatest long in use there is no ID left, and the failure must come before the sum
    // wraps round.
    loose.Add({std::numeric_limits<long>::max()});
    EXPECT_HR(Thrown([&] { loose.NewId(); }), DISP_E_OVERFLOW);
    EXPECT_TRUE(IsMissingTable(Thrown([&] { CWriteQueryHelperBase(database, L"Absent").NewId(); })));
}

TEST_F(QueryHelper, AddingARowCostsTheSameInALargeTable) {
    // The recorder lives for a single call of the lambda, so the bulk insert below does not count.
    const auto cost = [&] {
        const AdoCalls calls;
        lamps.AddNewRow({L"new"});
        return calls.Steps();
    };
    const auto small = cost();
    std::vector<jet::Row> rows;
    for (long id = 100; id < 600; ++id) rows.push_back({id});
    catalogue.Insert(L"Lamp", rows);
    // 500 more rows must not add a single step. Looking for the greatest ID by walking through the
    // records would fail here.
    EXPECT_LE(cost(), small);
}

TEST_F(QueryHelper, FindsARowAgainByTheValuesItWasStoredWith) {
    // Quotation marks, SQL fragments and a wildcard must count as plain text, and a third of 1000,
    // which has no finite decimal form, must still compare equal. The two rows with the same name
    // differ in Flux, so both conditions have to count.
    const std::pair<std::wstring, double> cases[] = {
        {L"a'b\"c", 1000.0 / 3}, {L"'OR''='", 1}, {L"%", 1}, {L"Свет", -2.5e-7}, {L"Свет", 0}, {L"", 1e21},
    };
    long expectedId = 61;
    for (const auto& [name, flux] : cases) {
        const Where wanted = Where(L"Name", name).And(L"Flux", flux);
        EXPECT_EQ(lamps.FindOrAdd(wanted, {name, flux}), expectedId) << name;
        // The callback fills a new row, so its being called at all means that the stored row was
        // not found.
        EXPECT_EQ(lamps.FindOrAdd(wanted, [](Row&) { ADD_FAILURE() << "added again"; }), expectedId) << name;
        ++expectedId;
    }
    EXPECT_EQ(lamps.FindId(Where(L"Name", L"ABC")), 41);
    // An empty text also matches NULL, which is what row 60 has for a name.
    EXPECT_EQ(lamps.FindId(Where(L"Name", L"").And(L"LampID", 60)), 60);
    EXPECT_FALSE(lamps.Contains(Where(L"Flux", std::numeric_limits<double>::quiet_NaN())));
}

TEST_F(QueryHelper, DeletesEverySelectedRowAndAddsOnlyWhatIsMissing) {
    // The second 3 finds the row that the first one added, so three rows join the original three.
    for (const long id : {1, 2, 3, 3}) lamps.AddIfMissing(Where(L"LampID", id), {id, L"old"});
    EXPECT_EQ(Ids().size(), 6u);
    lamps.DeleteRows(Where(L"Name", L"old"));
    EXPECT_EQ(Ids(), originalIds);
}

TEST_F(QueryHelper, WhicheverCallFailsARowIsStoredWholeOrNotAtAll) {
    // The callback asks for each column by name before it sets it. The table has no LDCData, so
    // that value is skipped and 2.5 goes to Flux.
    const auto addThenFind = [&] {
        const Where wanted(L"Name", L"new");
        lamps.FindOrAdd(wanted, [](Row& row) {
            row.Set(L"new");
            if (row.HasField(L"LDCData")) row.Set(L"data");
            if (row.HasField(L"Flux")) row.Set(2.5);
        });
        EXPECT_EQ(lamps.FindId(wanted), 61);
        // FindId leaves the found row current with the ID already read, so the next value is the
        // name.
        EXPECT_EQ(lamps.ReadString(), L"new");
    };
    // Each round lets a later ADO call fail. The loop ends with the round in which there was no
    // nth call left to fail.
    for (int nth = 1;; ++nth) {
        AdoCalls calls;
        calls.FailNth(nth, kDiskError);
        const HRESULT result = Thrown(addThenFind);
        SCOPED_TRACE(testing::PrintToString(calls.FailedCall()));

        const Texts added = catalogue.Rows(L"SELECT * FROM Lamp WHERE LampID NOT IN (41, 50, 60)");
        // A failure may also come after the row was stored, so a row is allowed even then, but it
        // has to be complete.
        if (SUCCEEDED(result) || !added.empty()) {
            ASSERT_THAT(added, ElementsAre(L"61|new|2.5"));
        }
        if (calls.FailedCall().empty()) break;
        // A failure to close the recordset is the one that is not reported, as it loses nothing.
        EXPECT_HR(result, calls.FailedCall() == L"Recordset.Close" ? S_OK : kDiskError);
        // Removes the row, so that the next round starts from the same three rows and expects 61
        // again.
        lamps.DeleteRows(Where(L"LampID", 61));
    }
}

TEST_F(QueryHelper, OnlyACommitMakesATransactionLast) {
    AdoCalls calls;
    // The helper can be started again while its transaction is open. The new row gets 61 just when
    // the row of the attempt before it was rolled back, so every use of this lambda also checks
    // its predecessor.
    const auto begin = [&](CDatabaseTransactionHelper& transaction) {
        ASSERT_OK(transaction.Begin(database));
        ASSERT_OK(transaction.Begin(database));
        EXPECT_EQ(lamps.AddNewRow({L"new"}), 61);  // so the one before is gone
    };
    {
        // Leaves the scope without a commit, and the destructor has to undo the row.
        CDatabaseTransactionHelper abandoned;
        begin(abandoned);
    }

    CDatabaseTransactionHelper transaction;
    calls.Fail(L"Connection.BeginTrans", 1, kDiskError);
    EXPECT_HR(transaction.Begin(database), kDiskError);

    begin(transaction);
    EXPECT_HR(transaction.CheckResult(E_ABORT), E_ABORT);

    begin(transaction);
    calls.Fail(L"Connection.CommitTrans", 1, kDiskError);
    EXPECT_HR(transaction.Commit(), kDiskError);
    // A commit that failed leaves nothing behind.
    EXPECT_EQ(Ids(), originalIds);

    begin(transaction);
    // S_FALSE is a success code, so it passes through and the transaction stays open for the
    // commit.
    EXPECT_HR(transaction.CheckResult(S_FALSE), S_FALSE);
    EXPECT_OK(transaction.Commit());
    EXPECT_THAT(Ids(), ElementsAre(L"41", L"50", L"60", L"61"));
}

TEST_F(QueryHelper, AnInnerTransactionEndsOnlyItself) {
    CDatabaseTransactionHelper outer;
    ASSERT_OK(outer.Begin(database));
    lamps.Add({1});
    {
        CDatabaseTransactionHelper committed;
        ASSERT_OK(committed.Begin(database));
        lamps.Add({2});
        ASSERT_OK(committed.Commit());
    }
    {
        // Undoing row 3 must leave row 1 of the outer transaction and the committed row 2 alone.
        CDatabaseTransactionHelper abandoned;
        ASSERT_OK(abandoned.Begin(database));
        lamps.Add({3});
    }
    ASSERT_OK(outer.Commit());
    EXPECT_THAT(Ids(), ElementsAre(L"1", L"2", L"41", L"50", L"60"));
}

}  // namespace
}  // namespace vantrel::test
