#include <fmt/xchar.h>

#include "ado/ado_test.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using Connection = AdoTest;

HRESULT TryOpen(const std::wstring& file, std::wstring_view password,
                std::wstring_view provider = L"Microsoft.Jet.OLEDB.4.0") {
    const std::wstring text =
        fmt::format(L"Provider={};Data Source={};Jet OLEDB:Database Password={};", provider, file, password);
    return Create<ado::Connection>(ado::kConnectionClass)->Open(B(text), B(L""), B(L""), adOptionUnspecified);
}

TEST(ConnectionString, NeedsQuotesRoundAValueWithASemicolonOrAQuote) {
    const ScratchFolder folder;
    const std::wstring file = Catalogue(Catalogue::Kind::kBare, folder / L"a;b.mdb", L"it's \"x\"").Path();
    const std::wstring quoted = L'"' + file + L'"';

    EXPECT_OK(TryOpen(quoted, L"'it''s \"x\"'"));
    EXPECT_OK(TryOpen(quoted, L"\"it's \"\"x\"\"\""));
    EXPECT_HR(TryOpen(file, L"'it''s \"x\"'"), DB_E_BADINITSTRING);
    EXPECT_HR(TryOpen(quoted, L"it's \"x\""), DB_E_BADINITSTRING);
    EXPECT_HR(TryOpen(quoted, L"'it's \"x\"'"), DB_E_BADINITSTRING);
}

TEST(ConnectionString, OpensOnlyACatalogueAndOnlyWithItsPassword) {
    const ScratchFolder folder;
    const std::wstring file = Catalogue(Catalogue::Kind::kBare, folder / L"Каталог.mdb", L"secret").Path();

    EXPECT_OK(TryOpen(file, L"secret"));
    EXPECT_HR(TryOpen(file, L"Secret"), 0x80040E4D);
    EXPECT_HR(TryOpen(file, L""), 0x80040E4D);
    EXPECT_HR(TryOpen(file, L"secret", L"SQLOLEDB"), adErrProviderNotFound);
    EXPECT_HR(TryOpen(folder / L"missing.mdb", L"secret"), E_FAIL);
    EXPECT_HR(TryOpen(folder.Write(L"empty.mdb", ""), L"secret"), E_FAIL);
    EXPECT_HR(TryOpen(folder.Write(L"damaged.mdb", std::string(5000, 'x')), L"secret"), E_FAIL);
}

TEST_F(Connection, ClosesItsRecordsets) {
    const Rows read = Execute(L"SELECT * FROM Lamp");
    const Rows write = Open(L"SELECT * FROM Lamp");
    const auto field = FieldOf(read, 0);
    ASSERT_OK(connection_->Close());

    EXPECT_HR(field->get_Value(com::Variant().Put()), 0x800A0E78);
    EXPECT_HR(read->MoveNext(), 0x800A0E78);
    EXPECT_HR(AddNew(write), 0x800A0E78);
    EXPECT_HR(write->Close(), 0x800A0E78);
    EXPECT_HR(connection_->Close(), 0x800A0E78);
    EXPECT_HR(connection_->BeginTrans(nullptr), 0x800A0E78);
    EXPECT_HR(TryExecute(L"SELECT * FROM Lamp"), adErrInvalidConnection);
}

TEST_F(Connection, ReleasedWithoutClosingLeavesItsRecordsetsUsable) {
    const Rows rows = Open(L"SELECT * FROM Lamp WHERE ID = 1");
    connection_.Reset();

    EXPECT_OK(rows->Delete());
    EXPECT_THAT(catalogue_.Rows(L"SELECT COUNT(*) FROM Lamp"), ElementsAre(L"2"));
}

TEST_F(Connection, NestsTransactionsFiveDeep) {
    long level = 0;
    for (int depth = 1; depth <= 5; ++depth) {
        ASSERT_OK(connection_->BeginTrans(&level));
        EXPECT_EQ(level, depth);
        Execute(L"INSERT INTO Lamp (ID) VALUES (?)", {10 * depth});
    }
    EXPECT_HR(connection_->BeginTrans(&level), XACT_E_XTIONEXISTS);
    EXPECT_HR(connection_->Close(), adErrInTransaction);

    EXPECT_OK(connection_->CommitTrans());
    EXPECT_OK(connection_->CommitTrans());
    EXPECT_OK(connection_->RollbackTrans());  // takes the two that were committed inside it along
    EXPECT_OK(connection_->CommitTrans());
    EXPECT_THAT(catalogue_.Rows(L"SELECT ID FROM Lamp WHERE ID > 3"), ElementsAre());
    EXPECT_OK(connection_->CommitTrans());
    EXPECT_THAT(catalogue_.Rows(L"SELECT ID FROM Lamp WHERE ID > 3 ORDER BY ID"), ElementsAre(L"10", L"20"));

    EXPECT_HR(connection_->CommitTrans(), XACT_E_NOTRANSACTION);
    EXPECT_HR(connection_->RollbackTrans(), XACT_E_NOTRANSACTION);
}

TEST_F(Connection, ReleasedInATransactionRollsItBack) {
    const auto before = catalogue_.Dump();
    ASSERT_OK(connection_->BeginTrans(nullptr));
    Execute(L"DELETE * FROM Lamp");
    connection_.Reset();

    EXPECT_EQ(catalogue_.Dump(), before);
}

TEST_F(Connection, ReadsAReadOnlyFileAndRefusesToChangeIt) {
    catalogue_.SetReadOnly(true);
    connection_ = catalogue_.Connect();
    const Rows rows = Open(L"SELECT * FROM Lamp");

    EXPECT_EQ(Count(rows), 3);
    EXPECT_HR(AddNew(rows), adErrFeatureNotAvailable);
    EXPECT_HR(rows->Delete(), adErrFeatureNotAvailable);
    EXPECT_HR(TryExecute(L"DELETE FROM Lamp"), E_FAIL);
}

TEST_F(Connection, FailsTheCallThatATestChoosesAndNoOther) {
    const Rows rows = Open(L"SELECT * FROM Lamp ORDER BY ID");
    AdoCalls calls;

    calls.FailNth(2, E_ABORT);
    EXPECT_OK(rows->MoveNext());
    EXPECT_HR(rows->Delete(), E_ABORT);
    EXPECT_EQ(calls.FailedCall(), L"Recordset.Delete");
    EXPECT_THAT(Ids(rows), ElementsAre(2, 3));

    calls.Fail(L"Command.Execute DELETE");
    EXPECT_OK(TryExecute(L"SELECT 1"));
    EXPECT_HR(TryExecute(L"DELETE FROM Lamp"), E_FAIL);
    EXPECT_THAT(calls.Made(L"Command.Execute"),
                ElementsAre(L"Command.Execute SELECT 1", L"Command.Execute DELETE FROM Lamp"));
    EXPECT_EQ(catalogue_.Dump()[L"Lamp"].size(), 3u);
}

}  // namespace
}  // namespace vantrel::test
