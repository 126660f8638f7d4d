/*
 * Runs a search object against a catalogue of three articles and compares the records it finds, or
 * the SQL that reaches ADO, with the expected ones. The fixture fills the catalogue, opens one
 * database on it and hands that to a new search object. A test then adds conditions and return
 * fields, which pile up in the search object, and reads the result through one helper that
 * executes and sorts. Some tests add queries and criteria to the catalogue first, because the
 * search looks those up there. The error log is checked as well, since a refused statement shows
 * up there and not as records.
 */
#include "com/dual.h"
#include "database/database_fixture.h"
#include "support/error_log_reader.h"
#include "support/process.h"
#include "support/registered_manufacturer.h"

namespace vantrel::test {
namespace {

using com::Variant;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

class StdQuery : public testing::Test {
protected:
    StdQuery() {
        // Article 10 has a row in English (2057) and one in German (1031) with different names and
        // families, so a test can tell which language was searched and whether an article is
        // listed twice.
        catalogue.Insert(
            L"[_SearchData] (SearchDataID, ULDID, ArticleID, LangID, ArticleNo, ArticleName, Family)",
            {{1, 1, 10, 2057, L"A-10", L"Downlight", L"Office"},
             {2, 1, 10, 1031, L"A-10", L"Einbauleuchte", L"Büro"},
             {3, 2, 20, 2057, L"B-20", L"Downpipe", L"Street"},
             {4, 3, 30, 2057, L"B-30", L"Pendant", L"Office"}});
        // The database must be open before StartAgain, which hands it to the new search object.
        database = OpenDatabase(catalogue);
        StartAgain();
    }

    // Conditions and return fields stay with a search object, so a new one is the way to begin
    // without them. The open database is kept.
    void StartAgain() {
        search = Create<IStdQuery>(CLSID_StdQuery);
        Require(search->put_Database(database.Get()));
    }

    // Executes the search as it stands and gives one text per record, its columns joined by a bar.
    // The statement has no ORDER BY, so the records are sorted to make the comparison independent
    // of the order the database gives.
    Texts Found(long columns = 1) {
        Texts records = ReadRecords(As<IQuery>(Get(search, &IStdQuery::ExecuteSearchQuery)), columns);
        std::ranges::sort(records);
        return records;
    }

    // Members are destroyed in reverse order, so the references to the search and the database are
    // let go before the catalogue and the log reader.
    const ErrorLogReader log;
    const Catalogue catalogue{Catalogue::Kind::kImage};
    ComPtr<IDatabase> database;
    ComPtr<IStdQuery> search;
};

TEST_F(StdQuery, ConditionsAndReturnFieldsAddUp) {
    // Without a condition the search finds the three articles, article 10 once in spite of its two
    // rows.
    EXPECT_THAT(Found(), ElementsAre(L"10", L"20", L"30"));

    // The pattern matches Downlight and Downpipe, though it is in lower case and shorter than both
    // names. The variable is passed by reference and changed afterwards. Were it read at
    // execution, the search would look for Pendant and find article 30 instead.
    Variant variable = L"d?wn";
    ASSERT_OK(search->AddCondition(B(L"ArticleName"), ReferenceTo(variable)));
    variable = L"Pendant";
    EXPECT_THAT(Found(), ElementsAre(L"10", L"20"));

    // The unknown field is accepted but adds no column, so a record has three: the article's ID,
    // Family and ArticleNo.
    ASSERT_OK(search->AddReturnField(B(L"Product"), B(L"Family")));
    ASSERT_OK(search->AddReturnField(B(L"Product"), B(L"Unknown")));
    ASSERT_OK(search->AddReturnField(B(L"Product"), B(L"ArticleNo")));
    EXPECT_THAT(Found(3), ElementsAre(L"10|Office|A-10", L"20|Street|B-20"));

    // Of the two articles left, 10 is in Office and 20 in Street, so the second condition narrows
    // the result to 10.
    ASSERT_OK(search->AddCondition(B(L"Family"), Variant(L"*ice")));
    // Created just before the last search, so that the text of that one command is compared.
    const AdoCalls calls;
    EXPECT_THAT(Found(3), ElementsAre(L"10|Office|A-10"));
    // The ID list comes first, then the condition queries in the order they were added, then the
    // return field query, which stands once for its two fields. The values are not part of the
    // text.
    EXPECT_THAT(calls.Made(L"Command.CommandText"),
                ElementsAre(L"Command.CommandText SELECT DISTINCT [Search_ArticleID].ArticleID "
                            L", [Return_Product].Family , [Return_Product].ArticleNo  "
                            L" FROM Search_ArticleID,Search_ArticleName,Search_Family,Return_Product "
                            L" WHERE ( [Search_ArticleName].ArticleID = [Search_ArticleID].ArticleID)"
                            L" AND ( [Search_Family].ArticleID = [Search_ArticleID].ArticleID)"
                            L" AND ( [Return_Product].ArticleID = [Search_ArticleID].ArticleID);"));
    EXPECT_EQ(log.Text(), "");
}

TEST_F(StdQuery, SearchesInItsLanguage) {
    ASSERT_OK(search->AddCondition(B(L"Family"), Variant(L"")));
    ASSERT_OK(search->AddReturnField(B(L"Product"), B(L"Family")));
    ASSERT_OK(database->put_Language(1031));
    // The search takes its language from the database at the moment it is given one, so the same
    // database is handed over again after its language has changed.
    ASSERT_OK(search->put_Database(database.Get()));
    EXPECT_EQ(Get(search, &IStdQuery::get_Language).lVal, 1031);
    // Article 10 is the one with a German row.
    EXPECT_THAT(Found(2), ElementsAre(L"10|Büro"));

    // An asterisk searches across languages, so article 10 comes twice, once with each family
    // name. The later change to 1031 has no effect, because the value was taken during the call.
    Variant variable = L"*";
    ASSERT_OK(search->put_Language(ReferenceTo(variable)));
    variable = 1031;
    EXPECT_THAT(Found(2), ElementsAre(L"10|Büro", L"10|Office", L"20|Street", L"30|Office"));
}

// A database of another make, which gives its language but reports a failure.
class UncertainDatabase final : public com::Object<UncertainDatabase, com::Dual<IDatabase>> {
public:
    STDMETHODIMP OpenFile(BSTR, long) override { return E_NOTIMPL; }
    STDMETHODIMP OpenStoredQuery(BSTR, IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP CreateSQLQuery(BSTR, IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP CreateWriteQuery(BSTR, BSTR, IDispatch**) override { return E_NOTIMPL; }
    STDMETHODIMP put_Language(long) override { return E_NOTIMPL; }
    STDMETHODIMP put_Password(BSTR) override { return E_NOTIMPL; }
    // Writes the value before it reports the failure, so a caller that goes on in spite of the
    // result still finds 1036.
    STDMETHODIMP get_Language(long* pVal) override {
        *pVal = 1036;
        return E_FAIL;
    }
};

TEST_F(StdQuery, TakesTheLanguageOfTheDatabaseItIsGiven) {
    // A text is set first, so that the number 1036 and its type VT_I4 can only have come from the
    // database. Giving the database succeeds although its get_Language fails.
    ASSERT_OK(search->put_Language(Variant(L"*")));
    ASSERT_OK(search->put_Database(com::Make<UncertainDatabase>().Get()));
    const Variant language = Get(search, &IStdQuery::get_Language);
    EXPECT_EQ(language.vt, VT_I4);
    EXPECT_EQ(language.lVal, 1036);
}

// A query of two values, which three criteria name, one of them in another case. Its name begins as that of
// the article list does.
constexpr std::wstring_view kRangeQuery =
    LR"(
    CREATE PROCEDURE Search_Article (pLanguage TEXT, pFrom LONG, pTo LONG) AS
    SELECT ArticleID FROM Product WHERE ArticleID BETWEEN pFrom AND pTo;
    INSERT INTO [_Criterium] VALUES ('Range', 0, 'Search_Article');
    INSERT INTO [_Criterium] VALUES ('From', 0, 'Search_Article');
    INSERT INTO [_Criterium] VALUES ('To', 0, 'SEARCH_ARTICLE'))";

// From and To lead to the same query, written in different case, and must share one join with two
// values. Search_Article is also the beginning of Search_ArticleID, so looking for the bare name
// in the list of tables would find it there before it had been joined.
TEST_F(StdQuery, JoinsEachTableOnceByItsWholeName) {
    catalogue.Execute(kRangeQuery);
    ASSERT_OK(search->AddCondition(B(L"From"), Variant(15)));
    ASSERT_OK(search->AddCondition(B(L"To"), Variant(35)));
    // The values 15 and 35 become the bounds of BETWEEN, which leaves 20 and 30. Of these, 30 is
    // in Office.
    EXPECT_THAT(Found(), ElementsAre(L"20", L"30"));
    ASSERT_OK(search->AddCondition(B(L"Family"), Variant(L"Office")));
    EXPECT_THAT(Found(), ElementsAre(L"30"));
    EXPECT_EQ(log.Text(), "");
}

// A query takes one value for each condition on it, in the order they were added, wherever the conditions
// on other queries, or on none, stand among them.
TEST_F(StdQuery, BindsTheValuesOfEachQuerysConditionsToIt) {
    catalogue.Execute(kRangeQuery);
    using Conditions = std::vector<std::pair<const wchar_t*, Variant>>;
    // In each case the first range value binds to pFrom and the second to pTo. With an unknown
    // criterium between them, 15 and 25 still give article 20, where binding "red" to pTo would
    // spoil the range. With Office first, 5 and 25 allow 10 and 20, and the family leaves 10.
    const struct {
        const char* what;
        Conditions conditions;
        Texts found;
    } cases[] = {
        {"one criterium twice", {{L"Range", 15}, {L"Range", 35}}, {L"20", L"30"}},
        {"two criteria of one query", {{L"From", 5}, {L"To", 25}}, {L"10", L"20"}},
        {"unknown first", {{L"Colour", L"red"}, {L"Range", 15}, {L"Range", 25}}, {L"20"}},
        {"unknown between", {{L"Range", 15}, {L"Colour", L"red"}, {L"Range", 25}}, {L"20"}},
        {"unknown last", {{L"Range", 15}, {L"Range", 25}, {L"Colour", L"red"}}, {L"20"}},
        {"one value first", {{L"Family", L"Office"}, {L"Range", 5}, {L"Range", 25}}, {L"10"}},
        {"one value last", {{L"From", 15}, {L"To", 35}, {L"Family", L"Office"}}, {L"30"}},
        {"one value between", {{L"From", 15}, {L"Family", L"Office"}, {L"To", 35}}, {L"30"}},
    };
    for (const auto& [what, conditions, found] : cases) {
        // Without a new search object the conditions of the previous case would still apply.
        StartAgain();
        for (const auto& [criterium, value] : conditions)
            ASSERT_OK(search->AddCondition(B(criterium), value));
        EXPECT_THAT(Found(), ElementsAreArray(found)) << what;
    }
    // Checked before the refused statement below, which adds an entry to the log.
    EXPECT_EQ(log.Text(), "");

    // A query of one value has no parameter for a second one, so the database refuses the statement.
    StartAgain();
    ASSERT_OK(search->AddCondition(B(L"Family"), Variant(L"Office")));
    ASSERT_OK(search->AddCondition(B(L"Family"), Variant(L"Street")));
    EXPECT_THAT(Found(), IsEmpty());
    EXPECT_THAT(log.Text(), HasSubstr("CStdQuery::ExecuteSearchQuery"));
}

TEST_F(StdQuery, AScriptFindsByTwoValuesOfOneQueryAmongOthers) {
    const RegisteredManufacturer maker(L"Lumora");
    // The script opens this database by the manufacturer's name, so the process that makes it must
    // have ended successfully first.
    ASSERT_EQ(Process({L"new-catalogue", L"relational", maker.DatabasePath()}).WaitForExitCode(), 0u);
    // The script stores articles 10 to 50 with Number1 as 10, 0, 10, 0, 10. The range from 15 to
    // 45 allows 20, 30 and 40, and Number1 = 10 allows 10, 30 and 50, so 30 alone meets both.
    // Colour, Shape and Size have no query; their values must not shift those of the others.
    const std::string output = RunVbScript(R"vbs(
        Set search = CreateObject("Orrelo20.StdQuery")
        search.OpenDatabase WScript.Arguments(0), 2057, 0
        Set catalogue = search.Database
        For Each sql In Array("CREATE PROCEDURE Search_Range (pLanguage TEXT, pFrom LONG, pTo LONG) AS " & _
                              "SELECT ArticleID FROM Product WHERE ArticleID BETWEEN pFrom AND pTo", _
                              "INSERT INTO [_Criterium] VALUES ('RangeFrom', 0, 'Search_Range')", _
                              "INSERT INTO [_Criterium] VALUES ('RangeTo', 0, 'Search_Range')")
            catalogue.CreateSQLQuery(sql).Execute
        Next
        Set products = catalogue.CreateWriteQuery("Product", "")
        For article = 10 To 50 Step 10
            products.AddNew
            products.Field(0) = article
            products.Field(5) = article Mod 20    ' Number1
            products.Execute
        Next

        search.AddCondition "Colour", "red"
        search.AddCondition "RangeFrom", 15
        search.AddCondition "Shape", "round"
        search.AddCondition "Number1", 10
        search.AddCondition "RangeTo", 45
        search.AddCondition "Size", "large"
        Set found = search.ExecuteSearchQuery()
        Do Until found.EOF
            WScript.Echo found.Field(0)
            found.MoveNext
        Loop)vbs",
                                           {maker.Name()});
    EXPECT_EQ(output, "30\n");
    EXPECT_EQ(log.Text(), "");
}

TEST_F(StdQuery, ACriteriumWithoutAQueryBindsNoValueAndAloneFindsNothing) {
    // This differs from a search without conditions, which finds all three articles.
    ASSERT_OK(search->AddCondition(B(L"Colour"), Variant(L"red")));
    EXPECT_THAT(Found(), IsEmpty());

    catalogue.Execute(
        LR"(
        CREATE PROCEDURE Search_Id (pLanguage TEXT, pId LONG) AS SELECT ArticleID FROM Product WHERE ArticleID = pId;
        INSERT INTO [_Criterium] VALUES ('Id', 0, 'Search_Id'))");
    // Colour is still among the conditions. It neither restricts the result nor gives its value to
    // pId, which gets 30.
    ASSERT_OK(search->AddCondition(B(L"Id"), Variant(30)));
    EXPECT_THAT(Found(), ElementsAre(L"30"));
    EXPECT_EQ(log.Text(), "");
}

TEST_F(StdQuery, AFieldNameIsNeverTakenForSql) {
    // A catalogue that gives the same query for whatever field is asked for.
    catalogue.Execute(
        LR"(
        CREATE PROCEDURE [All names] (pLanguage TEXT) AS
        SELECT ArticleID, ArticleNo AS [Article no] FROM [_SearchData] WHERE LangID LIKE pLanguage;
        INSERT INTO [_ReturnField] VALUES ('Names', '', 'All names');
        DROP PROCEDURE [_Get_ReturnFieldQuery];
        CREATE PROCEDURE [_Get_ReturnFieldQuery] (pTable TEXT, pField TEXT) AS
        SELECT QueryName FROM [_ReturnField] WHERE TableName = pTable)");
    // The last name begins and ends with a bracket, so looking at its two ends would not be enough
    // to refuse it.
    for (const wchar_t* refused : {L"", L"a]", L"[a", L"[]", L"[a], [b]"}) {
        EXPECT_HR(search->AddReturnField(B(L"Names"), B(refused)), E_INVALIDARG) << refused;
    }
    // The name holds a space and works with or without its brackets. Each call adds a column, so
    // ArticleNo comes twice, and the refused names have left nothing behind.
    ASSERT_OK(search->AddReturnField(B(L"Names"), B(L"Article no")));
    ASSERT_OK(search->AddReturnField(B(L"Names"), B(L"[Article no]")));
    EXPECT_THAT(Found(3), ElementsAre(L"10|A-10|A-10", L"20|B-20|B-20", L"30|B-30|B-30"));
    EXPECT_EQ(log.Text(), "");

    // As one name it is no column, so the database refuses the statement.
    ASSERT_OK(search->AddReturnField(B(L"Names"), B(L"ArticleID, (SELECT COUNT(*) FROM ULD)")));
    // The name has no brackets and is accepted when added, so the failure comes with the
    // execution.
    EXPECT_THAT(Found(), IsEmpty());
    EXPECT_THAT(log.Text(), HasSubstr("CStdQuery::ExecuteSearchQuery"));
}

TEST_F(StdQuery, NeedsADatabaseAndNames) {
    EXPECT_HR(search->AddCondition(nullptr, Variant(1)), E_INVALIDARG);
    EXPECT_HR(search->AddReturnField(nullptr, B(L"Family")), E_INVALIDARG);
    EXPECT_HR(search->ExecuteSearchQuery(nullptr), E_POINTER);
    EXPECT_EQ(As<IDatabase>(Get(search, &IStdQuery::get_Database)), database);

    ComPtr<IDispatch> query;
    // An object that is no database is refused, and the search does not fall back on the one it
    // had: the next execution fails.
    EXPECT_HR(search->put_Database(search.Get()), E_NOINTERFACE);
    EXPECT_HR(search->ExecuteSearchQuery(&query), E_FAIL);

    StartAgain();
    // Null is a valid value here and takes the database away.
    EXPECT_OK(search->put_Database(nullptr));
    EXPECT_FALSE(Get(search, &IStdQuery::get_Database));

    // This database object has no file open, which gives a different error from the refused object
    // above.
    ASSERT_OK(search->put_Database(Create<IDatabase>(CLSID_Database).Get()));
    EXPECT_HR(search->ExecuteSearchQuery(&query), E_UNEXPECTED);
}

}  // namespace
}  // namespace vantrel::test
