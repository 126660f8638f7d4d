/*
 * Drives the database class through its COM interfaces, and from VBScript, against Jet files made
 * for each test. A test opens a file with OpenFile, which needs the right password set beforehand,
 * then asks the object for stored, SQL or write queries and for transactions. What it did is
 * checked from outside: by recorded ADO calls, by the error log, by reading rows through the
 * catalogue, or by what a script echoed. A failed open is the recurring edge case, because it
 * decides which state survives.
 */
#include "database/database.h"

#include "com/text.h"
#include "database/database_fixture.h"
#include "support/error_log_reader.h"
#include "support/process.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The catalogue is declared before the database and the query, so it is built first and destroyed
// last. The objects that may hold its file open are therefore released before the catalogue goes.
class Database : public testing::Test {
protected:
    // Creates the tables but leaves the database object closed. Each test opens the file itself,
    // as some need the state before the first open.
    Database() { catalogue.Execute(kLampTable); }

    const Catalogue catalogue{Catalogue::Kind::kBare};
    const ComPtr<IDatabase> database = Create<IDatabase>(CLSID_Database);
    ComPtr<IDispatch> query;
};

// A value goes into the connection string bare unless it holds something that would end it or be
// read as a quotation. Quoting too much fails here as well, since the whole string is compared.
TEST_F(Database, QuotesOnlyWhatWouldChangeTheConnectionString) {
    const ScratchFolder folder;
    // The equals sign and the spaces in the first case need no quotes. In the second the semicolon
    // would start a new setting, so the value is wrapped. In the third the password has quotation
    // marks of its own: each is doubled inside the wrapping, so "it's" with its marks is written
    // with three on either side.
    const struct {
        std::wstring name, password;
        std::wstring fileQuote, writtenPassword;
    } cases[] = {
        {L"plain name=1.mdb", L"open sesame", L"", L"open sesame"},
        {L"a;Mode=Read.mdb", L"x;Provider=y", L"\"", L"\"x;Provider=y\""},
        {L"Ann's.mdb", L"\"it's\"", L"\"", L"\"\"\"it's\"\"\""},
    };
    for (const auto& [name, password, quote, writtenPassword] : cases) {
        const Catalogue file(Catalogue::Kind::kBare, folder / name, password);
        const auto opened = Create<IDatabase>(CLSID_Database);
        // Recording starts after the catalogue has been created, so connections made for that do
        // not count. ElementsAre below then demands exactly one Connection.Open.
        const AdoCalls calls;
        ASSERT_OK(opened->put_Password(B(password)));
        // An empty password is refused and the one set before stays, as the connection string
        // checked below shows.
        EXPECT_HR(opened->put_Password(B(L"")), E_INVALIDARG);

        EXPECT_OK(opened->OpenFile(B(file.Path()), 1031));
        EXPECT_EQ(Get(opened, &IDatabase::get_Language), 1031);
        EXPECT_THAT(
            calls.Made(L"Connection.Open"),
            ElementsAre(L"Connection.Open Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + quote +
                        file.Path() + quote + L";Jet OLEDB:Database Password=" + writtenPassword + L";"));
    }
}

// Two kinds of failure are told apart. A null or missing path is rejected early and leaves the
// object as it was, with nothing logged. A failure that comes from the provider is logged, and by
// then the language has already changed.
TEST_F(Database, BadNamesChangeNothingAndTheProvidersFailuresAreLogged) {
    const ErrorLogReader log;
    ASSERT_OK(database->OpenFile(B(catalogue.Path()), 1031));

    EXPECT_HR(database->OpenFile(nullptr, 1036), E_INVALIDARG);
    // 0x80070002 is the HRESULT for a file that was not found.
    EXPECT_HR(database->OpenFile(B(catalogue.Path() + L".missing"), 1036), 0x80070002);
    EXPECT_EQ(Get(database, &IDatabase::get_Language), 1031);
    // The file opened first still serves queries after both rejected calls.
    EXPECT_OK(database->CreateWriteQuery(B(L"Lamp"), nullptr, &query));
    EXPECT_EQ(log.Text(), "");

    // Setting a password does not touch the open connection; it takes effect at the next OpenFile.
    ASSERT_OK(database->put_Password(B(L"guesswork")));
    EXPECT_HR(database->OpenFile(B(catalogue.Path()), 1036), ado::kWrongPassword);
    // Unlike after the rejected names, the new language stays although the open failed.
    EXPECT_EQ(Get(database, &IDatabase::get_Language), 1036);
    EXPECT_THAT(log.Text(), HasSubstr("CDatabaseBase::OpebMDBFile"));
    EXPECT_THAT(log.Text(), HasSubstr(com::ToNarrow(catalogue.Path())));
    // The log names the file, to help find the cause, but must not reveal the password that was
    // tried.
    EXPECT_THAT(log.Text(), Not(HasSubstr("guesswork")));
}

TEST_F(Database, HasNoQueriesOrTransactionsUntilAFileHasOpened) {
    const ErrorLogReader log;
    const auto transaction = As<IDatabaseTransaction>(database);
    // Checks each way to a query or a transaction, so that none of them reaches a connection that
    // is absent. It is run after no open, after a failed first open and after a failed reopening.
    const auto expectClosed = [&] {
        EXPECT_HR(database->OpenStoredQuery(B(L"All_Lamps"), &query), E_UNEXPECTED);
        EXPECT_HR(database->CreateSQLQuery(B(L"SELECT * FROM Lamp"), &query), E_UNEXPECTED);
        EXPECT_HR(database->CreateWriteQuery(B(L"Lamp"), nullptr, &query), E_UNEXPECTED);
        EXPECT_HR(transaction->BeginTrans(), E_UNEXPECTED);
        EXPECT_HR(transaction->CommitTrans(), E_UNEXPECTED);
        EXPECT_HR(transaction->RollbackTrans(), E_UNEXPECTED);
    };
    expectClosed();

    ASSERT_OK(database->put_Password(B(L"wrong")));
    ASSERT_HR(database->OpenFile(B(catalogue.Path()), 0), ado::kWrongPassword);
    expectClosed();

    // Nor is anything left of a file that was open before.
    const Catalogue other{Catalogue::Kind::kBare};
    // The other file gets the same tables and view. If its connection survived the failed open
    // below, All_Lamps would be found there and the last expectClosed would notice.
    other.Execute(kLampTable);
    // The wrong password is still set from the attempt above, so the right one has to be put back
    // before this open can succeed.
    ASSERT_OK(database->put_Password(B(deployment::kCataloguePassword)));
    ASSERT_OK(database->OpenFile(B(other.Path()), 0));
    ASSERT_OK(database->OpenStoredQuery(B(L"All_Lamps"), &query));
    ASSERT_OK(database->put_Password(B(L"wrong")));
    ASSERT_HR(database->OpenFile(B(catalogue.Path()), 0), ado::kWrongPassword);
    expectClosed();
}

TEST_F(Database, HandsOutAQueryOnlyForWhatItHas) {
    ASSERT_OK(database->OpenFile(B(catalogue.Path()), 0));
    // Procedures and views are both stored queries. Square brackets in the name are ignored
    // wherever they stand, so the last two names also find By_Name.
    for (const wchar_t* name : {L"By_Name", L"All_Lamps", L"[By_Name]", L"By_]Name"}) {
        EXPECT_OK(database->OpenStoredQuery(B(name), &query)) << name;
    }

    // Lamp exists, but as a table, and a table is not a stored query.
    EXPECT_HR(database->OpenStoredQuery(B(L"Lamp"), &query), ado::kItemNotFound);
    EXPECT_HR(database->CreateWriteQuery(B(L"Luminaire"), nullptr, &query), ado::kNoSuchTable);
    EXPECT_HR(database->CreateSQLQuery(B(L""), &query), E_INVALIDARG);
    // A missing place for the result is reported ahead of the empty SQL text, which alone would
    // give E_INVALIDARG.
    EXPECT_HR(database->CreateSQLQuery(B(L""), nullptr), E_POINTER);
    // The loop above had filled this pointer; after the failed calls it holds no query.
    EXPECT_FALSE(query);
}

TEST_F(Database, CommitsAndRollsBack) {
    ASSERT_OK(database->OpenFile(B(catalogue.Path()), 0));
    const auto transaction = As<IDatabaseTransaction>(database);
    // The condition selects a single row, which is current as soon as the write query is open, so
    // Delete needs no move before it.
    const auto beginAndDelete = [&](const wchar_t* condition) {
        ASSERT_OK(transaction->BeginTrans());
        ASSERT_OK(database->CreateWriteQuery(B(L"Lamp"), B(condition), &query));
        ASSERT_OK(As<IQuery>(query)->Delete());
    };

    beginAndDelete(L"LampID = 41");
    EXPECT_OK(transaction->RollbackTrans());
    beginAndDelete(L"LampID = 50");
    EXPECT_OK(transaction->CommitTrans());
    // Row 41 came back with the rollback, row 50 went with the commit and row 60 was never
    // touched.
    EXPECT_THAT(catalogue.Rows(L"SELECT LampID FROM Lamp ORDER BY LampID"), ElementsAre(L"41", L"60"));
}

// A script passes its variables by reference, so this covers both storing a value from a variable
// and binding one as a parameter.
TEST_F(Database, AScriptWritesAndReadsACatalogue) {
    const std::string output = RunVbScript(R"(
        Set catalogue = CreateObject("Orrelo20.Database")
        catalogue.OpenFile WScript.Arguments(0), 2057
        Set lamps = catalogue.CreateWriteQuery("Lamp", "")
        name = "Abandoned lamp"
        lamps.AddNew
        lamps.Field(0) = 70
        lamps.Field(1) = name
        lamps.Execute

        Set found = catalogue.CreateSQLQuery("SELECT Name FROM Lamp WHERE Name LIKE ? ORDER BY LampID")
        pattern = "aba*"
        found.AddParameter pattern
        pattern = "*"
        found.Execute
        Do Until found.EOF
            WScript.Echo found.Field(0)
            found.MoveNext
        Loop)",
                                           {catalogue.Path()});
    // The name has 14 characters and the column takes 8, so the first 7 are stored. The pattern
    // matches regardless of case. It was bound with its value at AddParameter: had the later "*"
    // been used, Abc and Abxcd would have been echoed too.
    EXPECT_EQ(output, "Abandon\n");
}

TEST_F(Database, AScriptMeetsWhatJetRefuses) {
    const ScratchFolder folder;
    const std::wstring file = folder / L"new.mdb";
    ASSERT_EQ(Process({L"new-catalogue", L"relational", file}).WaitForExitCode(), 0u);
    // Err keeps its number until it is cleared, so each step ends with Err.Clear. MoveFirst runs
    // only after a successful Execute, which keeps it from replacing the error that is to be
    // shown.
    const std::string output = RunVbScript(R"(
        Set catalogue = CreateObject("Orrelo20.Database")
        catalogue.OpenFile WScript.Arguments(0), 2057
        On Error Resume Next
        For Each sql In Array("SELECT ArticleID FROM Product", _
                              "SELECT ArticleID FROM Product WHERE ArticleID = '5'", _
                              "SELECT LOWER(Manufacturer) FROM Product")
            Set query = catalogue.CreateSQLQuery(sql)
            query.Execute
            If Err.Number = 0 Then query.MoveFirst
            WScript.Echo Hex(Err.Number)
            Err.Clear
        Next
        catalogue.Password = "wrong"
        catalogue.OpenFile WScript.Arguments(0), 2057
        WScript.Echo Hex(Err.Number)
        Err.Clear
        Set query = catalogue.OpenStoredQuery("Find_Newer_ArticleID")
        WScript.Echo Hex(Err.Number)
        On Error GoTo 0)",
                                           {file});
    // The new catalogue has no products, so MoveFirst finds no current record: BCD is 3021, which
    // is ADO's error as VBScript shows it. Then come a number compared with a text, an unknown
    // function, the wrong password and, as the failed open left the database closed, E_UNEXPECTED.
    EXPECT_EQ(output, "BCD\n80040E07\n80040E14\n80040E4D\n8000FFFF\n");
}

TEST_F(Database, AScriptMeetsWhatJetRefusesOfSqlitesOwnSql) {
    const ScratchFolder folder;
    const std::wstring tables = folder / L"tables.mdb", images = folder / L"images.mdb";
    ASSERT_EQ(Process({L"new-catalogue", L"relational", tables}).WaitForExitCode(), 0u);
    ASSERT_EQ(Process({L"new-catalogue", L"image", images}).WaitForExitCode(), 0u);
    // Every statement gets a fresh query and its own line of output, with 0 for success, so the
    // lines below match the statements by position.
    const std::string output = RunVbScript(R"vbs(
        Sub Run(file, statements)
            Set catalogue = CreateObject("Orrelo20.Database")
            catalogue.OpenFile file, 2057
            On Error Resume Next
            For Each sql In statements
                Set query = catalogue.CreateSQLQuery(sql)
                query.Execute
                WScript.Echo Hex(Err.Number)
                Err.Clear
            Next
            On Error GoTo 0
        End Sub

        Run WScript.Arguments(0), Array( _
            "SELECT [LOWER](Manufacturer) FROM Product", _
            "SELECT P.ArticleID FROM Product AS P INNER JOIN ProductText AS T ON LOWER(T.ArticleNo) = P.Manufacturer", _
            "SELECT P.ArticleID FROM Product AS P INNER JOIN ProductText AS T", _
            "SELECT [ROWID] FROM Product", _
            "SELECT ArticleID, COUNT(*) FROM Product", _
            "SELECT COUNT(DISTINCT Manufacturer) FROM Product", _
            "SELECT ArticleID FROM Product WHERE Manufacturer NOT NULL", _
            "SELECT ArticleID FROM Product WHERE ArticleID IN ()", _
            "SELECT DISTINCT Manufacturer FROM Product ORDER BY ArticleID", _
            "SELECT ArticleID AS X FROM Product WHERE X = 1", _
            "SELECT P.ArticleID FROM Product AS P INNER JOIN ProductText AS T ON T.ArticleID = P.ArticleID", _
            "SELECT Manufacturer, COUNT(*) FROM Product GROUP BY Manufacturer", _
            "SELECT ArticleID FROM Product WHERE ArticleID IN (SELECT DISTINCT ArticleID FROM ProductText)", _
            "SELECT ArticleID AS OID FROM Product WHERE OID = 1", _
            "SELECT ArticleID FROM Product UNION SELECT COUNT(*) FROM Family ORDER BY ArticleID", _
            "SELECT ArticleID FROM Product UNION SELECT DISTINCT FamilyID FROM Family ORDER BY ArticleID", _
            "SELECT ArticleID AS OID FROM Product AS [_ROWID_] ORDER BY [_ROWID_].Manufacturer, OID", _
            "SELECT ArticleID AS A FROM Product UNION SELECT FamilyID AS B FROM Family ORDER BY B", _
            "SELECT ArticleID FROM Product UNION SELECT FamilyID FROM Family ORDER BY FamilyID")
        Run WScript.Arguments(1), Array( _
            "SELECT * FROM (SELECT DISTINCT Data FROM ULD)", _
            "SELECT Data FROM ULD UNION SELECT Data FROM ULD", _
            "SELECT Data FROM ULD WHERE ULDID IN (SELECT DISTINCT ULDID FROM [_SearchData])"))vbs",
                                           {tables, images});
    // There are 19 results for the first file and 3 for the second. 80040E14 is an error in the
    // statement. 80040E10 means a parameter without a value: Jet takes an unknown name for a
    // parameter, as with the alias X used in its own WHERE. The ORDER BY of a UNION accepts the
    // column names of the first SELECT, not those of the second.
    EXPECT_EQ(output,
              "80040E14\n80040E14\n80040E14\n80040E10\n80040E14\n80040E14\n80040E14\n80040E14\n80040E14\n"
              "80040E10\n"
              "0\n0\n0\n"
              "80040E10\n0\n0\n0\n80040E14\n80040E14\n"
              "80040E14\n80040E14\n0\n");
}

}  // namespace
}  // namespace vantrel::test
