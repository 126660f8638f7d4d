#include "ado/ado_test.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

class Command : public AdoTest {
protected:
    Command() {
        catalogue_.Execute(
            LR"(
            CREATE VIEW Bright AS SELECT ID FROM Lamp WHERE Flux > 100 ORDER BY ID;
            CREATE PROCEDURE Near (pID LONG, pFlux DOUBLE) AS
                SELECT ID FROM Lamp WHERE Flux < pFlux AND ID >= pID - 1 AND ID <= [PID] + 1 ORDER BY ID;
            CREATE PROCEDURE Named (pID LONG, pName TEXT) AS SELECT ID FROM Lamp WHERE Name LIKE pName AND ID >= pID;
            CREATE VIEW OverNamed AS SELECT * FROM Named;
            CREATE PROCEDURE Clear AS DELETE FROM Lamp;
            CREATE TABLE Note (ID LONG, Remark MEMO, Picture LONGBINARY);
        )");
        Require(catalog_->putref_ActiveConnection(connection_.Get()));
    }

    HRESULT FindProcedure(const wchar_t* name, ComPtr<ado::Procedure>& procedure) {
        return Get(catalog_, &ado::Catalog::get_Procedures)->get_Item(com::Variant(name), &procedure);
    }

    HRESULT FindView(const wchar_t* name, ComPtr<ado::View>& view) {
        return Get(catalog_, &ado::Catalog::get_Views)->get_Item(com::Variant(name), &view);
    }

    static Rows RunStored(const com::Variant& command, const std::vector<com::Variant>& arguments = {}) {
        Rows rows;
        Require(Run(com::TryAs<ado::Command>(command.pdispVal), adCmdStoredProc, arguments, rows));
        return rows;
    }

    ComPtr<ado::Catalog> catalog_ = Create<ado::Catalog>(ado::kCatalogClass);
};

TEST_F(Command, GivesAForwardOnlyReadOnlyRecordset) {
    const Rows rows = Execute(L"SELECT * FROM Lamp ORDER BY ID");

    EXPECT_EQ(Count(rows), -1);
    EXPECT_EQ(Get(rows, &ado::Recordset::get_AbsolutePosition), adPosUnknown);
    EXPECT_OK(rows->MoveNext());
    EXPECT_HR(rows->MoveLast(), DB_E_CANTFETCHBACKWARDS);
    EXPECT_HR(rows->MovePrevious(), adErrIllegalOperation);
    EXPECT_HR(AddNew(rows), adErrFeatureNotAvailable);
    EXPECT_HR(Put(rows, 0, 7), adErrFeatureNotAvailable);
    EXPECT_HR(rows->Delete(), adErrFeatureNotAvailable);
    EXPECT_THAT(Ids(rows), ElementsAre(2, 3));

    EXPECT_HR(Execute(L"DELETE FROM Lamp")->MoveNext(), 0x800A0E78);
}

TEST_F(Command, SpeaksJetsSql) {
    const struct {
        const wchar_t* condition;
        std::vector<long> ids;
    } cases[] = {
        {L"Name = 'led'", {1}},
        {L"Name = \"RÖHRE\"", {2}},
        {L"Name = \"Name\"", {}},  // a text, never a column
        {L"[Name] = '5\" o''clock'", {3}},
        {L"[Lamp].Name = \"5\"\" o'clock\";", {3}},
        {L"Name LIKE 'rÖ%'", {2}},
        {L"Name LIKE '_e_'", {1}},
        {L"Name LIKE '%e%'", {1, 2}},
        {L"Name LIKE '%c%ck'", {3}},
        {L"Name LIKE 'L*'", {}},
        {L"Name LIKE '[kl]ed'", {1}},
        {L"Name LIKE '[!l]%'", {2, 3}},
        {L"Name LIKE '[0-9]%'", {3}},
        {L"Name LIKE '%[\"]%'", {3}},
        {L"Name & '!' = 'led!'", {1}},
        {L"Flux = 900.500000 OR Flux < 1e+2", {1, 3}},
        {L"ID = (SELECT MAX(ID) FROM Lamp)", {3}},
        {L"ID IN (SELECT TOP 2 ID FROM Lamp ORDER BY Flux DESC)", {1, 2}},
        {L"ID = -True", {1}},
    };
    for (const auto& [condition, ids] : cases) {
        EXPECT_THAT(Ids(Execute(L"SELECT ID FROM Lamp WHERE " + std::wstring(condition))),
                    testing::UnorderedElementsAreArray(ids))
            << condition;
    }
}

TEST_F(Command, RefusesWhatJetRefuses) {
    const struct {
        const wchar_t* sql;
        HRESULT result;
    } cases[] = {
        {L"SELECT * FROM Nothing_", HRESULT(0x80040E37)},
        {L"SELECT Colour FROM Lamp", DB_E_PARAMNOTOPTIONAL},
        {L"SELECT * FROM Lamp WHERE ID = ?", DB_E_PARAMNOTOPTIONAL},
        {L"SELECT 1 FROM Lamp, Bright, [lamp]", DB_E_ERRORSINCOMMAND},
        {L"SELECT 1 FROM Bright INNER JOIN Bright ON 1 = 1", DB_E_ERRORSINCOMMAND},
        {L"SELECT 1 FROM Lamp, Lamp AS Other, Lamp Third", S_OK},
        {L"SELECT 1 FROM Lamp, WHERE ;", DB_E_ERRORSINCOMMAND},
        {L"SELECT 1 FROM Lamp JOIN Bright ON 1 = 1", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp LIMIT 1", DB_E_ERRORSINCOMMAND},
        {L"SELECT LOWER(Name) FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"SELECT ID FROM Lamp WHERE LENGTH(Name) = 3", DB_E_ERRORSINCOMMAND},
        {L"SELECT SUBSTR(Name, 1, 2) FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"SELECT GROUP_CONCAT(Name) FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"SELECT IFNULL(Name, '') FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"SELECT CASE WHEN ID = 1 THEN 2 END FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp WHERE Name GLOB 'L*'", DB_E_ERRORSINCOMMAND},
        {L"SELECT ID, COUNT(*) OVER () FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp WHERE ID IS 1", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp WHERE Name IS NOT NULL AND Flux IS NULL", S_OK},
        {L"INSERT OR REPLACE INTO Lamp (ID) VALUES (1)", DB_E_ERRORSINCOMMAND},
        {L"INSERT INTO Lamp (ID) VALUES (4), (5)", DB_E_ERRORSINCOMMAND},
        {L"UPDATE Lamp SET Flux = 1 FROM Bright WHERE Bright.ID = Lamp.ID", DB_E_ERRORSINCOMMAND},
        {L"UPDATE Lamp SET Flux = (SELECT MAX(Flux) FROM Lamp)", S_OK},
        {L"SELECT 1 FROM Lamp AS A INNER JOIN Lamp AS B ON B.ID = A.ID INNER JOIN Lamp AS C ON C.ID = A.ID",
         DB_E_ERRORSINCOMMAND},
        {L"SELECT 1 FROM (Lamp AS A INNER JOIN Lamp AS B ON B.ID = A.ID) INNER JOIN Lamp AS C ON C.ID = A.ID",
         S_OK},
        {L"SELECT * FROM Lamp WHERE ID != 1", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp WHERE ID == 1", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp WHERE Name = 'it's'", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp WHERE Name LIKE '[a'", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp -- remark", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp; DELETE FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Clear", DB_E_ERRORSINCOMMAND},
        {L"PRAGMA user_version", DB_E_ERRORSINCOMMAND},
        {L"", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp WHERE ID = '1'", DB_E_CANTCONVERTVALUE},
        {L"SELECT * FROM Lamp WHERE 'LED' <> [Lamp].[Flux]", DB_E_CANTCONVERTVALUE},
        {L"SELECT * FROM Lamp WHERE Name >= -1", DB_E_CANTCONVERTVALUE},
        {L"SELECT * FROM Bright WHERE ID = 'x'", DB_E_CANTCONVERTVALUE},
        {L"SELECT * FROM Lamp AS A INNER JOIN Lamp AS B ON B.Name = A.ID", DB_E_CANTCONVERTVALUE},
        {L"SELECT * FROM Lamp AS L WHERE EXISTS (SELECT * FROM Bright WHERE ID = L.Name)",
         DB_E_CANTCONVERTVALUE},
        {L"PARAMETERS pName TEXT; SELECT * FROM Lamp WHERE ID < pName", DB_E_CANTCONVERTVALUE},
        {L"UPDATE Lamp SET Flux = 1 WHERE ID = '1'", DB_E_CANTCONVERTVALUE},
        {L"SELECT * FROM Lamp WHERE ID LIKE '1%' AND Name & 1 = '1' AND ID + 1 = Flux", S_OK},
        {L"SELECT DISTINCT Picture FROM Note", DB_E_ERRORSINCOMMAND},
        {L"SELECT ID, Picture FROM Note GROUP BY ID, Picture", DB_E_ERRORSINCOMMAND},
        {L"SELECT ID, Picture FROM Note WHERE ID IN (SELECT DISTINCT ID FROM Note)", S_OK},
        {L"INSERT INTO Lamp (ID) VALUES (1)", DB_E_INTEGRITYVIOLATION},
        {L"UPDATE Lamp SET Name = '12345678901'", DB_E_INTEGRITYVIOLATION},
    };
    for (const auto& [sql, result] : cases) EXPECT_HR(TryExecute(sql), result) << sql;
}

// What SQLite would take as its own SQL, beside what Jet takes as well.
TEST_F(Command, RefusesWhatOnlySqliteTakes) {
    const struct {
        const wchar_t* sql;
        HRESULT result;
    } cases[] = {
        // A name in brackets is no function, in a join's condition no more than elsewhere.
        {L"SELECT [LOWER](Name) FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"SELECT ID FROM Lamp WHERE [LENGTH](Name) = 3", DB_E_ERRORSINCOMMAND},
        {L"SELECT [GROUP_CONCAT](Name) FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"SELECT 1 FROM Lamp AS L INNER JOIN Note AS N ON LOWER(N.Remark) = L.Name", DB_E_ERRORSINCOMMAND},
        {L"SELECT 1 FROM Lamp AS L LEFT JOIN Note AS N ON LENGTH(N.Remark) = 3", DB_E_ERRORSINCOMMAND},
        {L"INSERT INTO [Lamp] (ID, [Name]) VALUES (4, 'x')", S_OK},
        {L"CREATE INDEX LampByName ON [Lamp] ([Name], Flux)", S_OK},
        {L"CREATE PROCEDURE [Lamps After] (pID LONG) AS SELECT ID FROM [Lamp] WHERE ID > pID", S_OK},
        // SQLite's row id is no column of Jet's, which takes the name for a parameter.
        {L"SELECT [ROWID] FROM Lamp", DB_E_PARAMNOTOPTIONAL},
        {L"SELECT Lamp.[_rowid_] FROM Lamp", DB_E_PARAMNOTOPTIONAL},
        {L"SELECT * FROM Lamp WHERE OID = 1", DB_E_PARAMNOTOPTIONAL},
        {L"SELECT ID AS ROWID FROM Lamp WHERE ROWID = 1", DB_E_PARAMNOTOPTIONAL},
        {L"SELECT ID FROM Lamp AS ROWID ORDER BY ROWID", DB_E_PARAMNOTOPTIONAL},
        {L"SELECT ROWID.ROWID FROM Lamp AS ROWID", DB_E_PARAMNOTOPTIONAL},
        {L"SELECT ROWID.ID FROM Lamp", DB_E_PARAMNOTOPTIONAL},
        {L"CREATE TABLE Keyed (OID LONG)", S_OK},
        {L"SELECT OID FROM Keyed", DB_E_PARAMNOTOPTIONAL},
        // Yet AS may give an item or a source the name, for ORDER BY or a qualifier to use.
        {L"SELECT ID AS ROWID, Flux AS [oid] FROM Lamp ORDER BY ROWID, -[OID]", S_OK},
        {L"SELECT ROWID.ID FROM Lamp AS ROWID WHERE [rowid].Flux > 1 ORDER BY ROWID.Name", S_OK},
        {L"SELECT [_ROWID_].ID FROM (SELECT ID FROM Lamp) AS [_ROWID_]", S_OK},
        {L"SELECT ID AS OID FROM Lamp UNION SELECT ID FROM Note ORDER BY OID", S_OK},
        // Where rows are grouped, a column stands in GROUP BY or in a function of rows.
        {L"SELECT ID, COUNT(*) FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"SELECT Name, COUNT(*) FROM Lamp GROUP BY Name HAVING Flux > 1", DB_E_ERRORSINCOMMAND},
        {L"SELECT Name FROM Lamp GROUP BY Name ORDER BY Flux", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp GROUP BY ID", DB_E_ERRORSINCOMMAND},
        {L"SELECT Remark, ID FROM Note GROUP BY Remark", DB_E_ERRORSINCOMMAND},
        {L"SELECT N.Remark FROM Note AS N GROUP BY N.Remark, Picture", DB_E_ERRORSINCOMMAND},
        {L"SELECT L.Name, COUNT(*) AS Lamps FROM Lamp AS L GROUP BY Name HAVING MAX(Flux) > 1 ORDER BY "
         L"L.Name",
         S_OK},
        // Jet's functions of rows take one value.
        {L"SELECT COUNT(DISTINCT Name) FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"SELECT COUNT() FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"SELECT MAX(ID, Flux) FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"SELECT COUNT(*), MAX(ID + 1), MIN((Flux)) FROM Lamp", S_OK},
        // A join has its condition.
        {L"SELECT 1 FROM Lamp AS A INNER JOIN Lamp AS B", DB_E_ERRORSINCOMMAND},
        {L"SELECT 1 FROM Lamp AS A LEFT JOIN Lamp AS B WHERE B.ID = A.ID", DB_E_ERRORSINCOMMAND},
        {L"SELECT 1 FROM (Lamp AS A INNER JOIN Note AS B ON B.ID = A.ID) LEFT JOIN Lamp AS C",
         DB_E_ERRORSINCOMMAND},
        // Forms of SQLite's own.
        {L"SELECT * FROM Lamp WHERE Name NOT NULL", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp WHERE ID IN ()", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp WHERE (ID, Flux) = (1, 900.5)", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp WHERE ID IN (VALUES (1))", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp WHERE ID IN Bright", DB_E_ERRORSINCOMMAND},
        {L"CREATE TABLE Copy AS SELECT * FROM Lamp", DB_E_ERRORSINCOMMAND},
        {L"UPDATE Lamp SET (Name, Flux) = ('x', 1)", DB_E_ERRORSINCOMMAND},
        {L"CREATE INDEX LampByFlux ON Lamp (Flux) WHERE Flux > 1", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp WHERE ID NOT IN (2, 3) AND (Name IS NOT NULL) AND ID IN (SELECT ID FROM "
         L"Bright)",
         S_OK},
        {L"CREATE TABLE Kept (ID LONG NOT NULL, Other LONG, CONSTRAINT KeptKey PRIMARY KEY (ID, Other))",
         S_OK},
        // DISTINCT orders by what it selects.
        {L"SELECT DISTINCT Name FROM Lamp ORDER BY Flux", DB_E_ERRORSINCOMMAND},
        {L"SELECT DISTINCT Name AS N, L.Flux FROM Lamp AS L ORDER BY N, Flux DESC", S_OK},
        {L"SELECT DISTINCT L.* FROM Lamp AS L ORDER BY Flux", S_OK},
        // A UNION's ORDER BY sorts the union's rows, whatever its last SELECT groups or makes distinct.
        {L"SELECT Flux FROM Lamp UNION SELECT COUNT(*) FROM Note ORDER BY Flux", S_OK},
        {L"SELECT Flux FROM Lamp UNION SELECT DISTINCT ID FROM Note ORDER BY Flux", S_OK},
        {L"SELECT Flux FROM Lamp UNION ALL SELECT ID FROM Note GROUP BY ID ORDER BY Flux DESC", S_OK},
        {L"SELECT Flux FROM Lamp UNION SELECT ID FROM Note GROUP BY Remark ORDER BY Flux",
         DB_E_ERRORSINCOMMAND},
        {L"SELECT ID FROM Lamp UNION SELECT ID FROM Note WHERE ID IN (SELECT DISTINCT ID FROM Lamp ORDER BY "
         L"Flux)",
         DB_E_ERRORSINCOMMAND},
        // It names what the UNION's first SELECT gives, and nothing that only a later one gives.
        {L"SELECT ID AS A FROM Lamp UNION SELECT ID AS B FROM Note ORDER BY B", DB_E_ERRORSINCOMMAND},
        {L"SELECT Flux FROM Lamp UNION SELECT ID FROM Note ORDER BY ID", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM Lamp UNION ALL SELECT * FROM Note ORDER BY Note.Remark", DB_E_ERRORSINCOMMAND},
        {L"SELECT ID AS A, Name FROM Lamp UNION SELECT ID AS B, Remark FROM Note ORDER BY A, Name DESC, 1",
         S_OK},
        {L"SELECT * FROM (SELECT ID FROM Lamp) UNION SELECT ID FROM Note ORDER BY ID", S_OK},
        {L"SELECT * FROM Keyed UNION SELECT ID FROM Note ORDER BY OID", DB_E_PARAMNOTOPTIONAL},
        // The names that a select list gives are known in ORDER BY alone.
        {L"SELECT ID AS X FROM Lamp WHERE X = 1", DB_E_PARAMNOTOPTIONAL},
        {L"SELECT ID AS X FROM Lamp GROUP BY X", DB_E_PARAMNOTOPTIONAL},
        {L"SELECT ID AS X FROM Lamp WHERE EXISTS (SELECT * FROM Note WHERE Note.ID = X)",
         DB_E_PARAMNOTOPTIONAL},
        {L"SELECT L.ID AS X FROM Lamp AS L INNER JOIN Note AS N ON N.ID = X", DB_E_PARAMNOTOPTIONAL},
        {L"SELECT Name AS ID FROM Lamp WHERE ID = 1 ORDER BY ID", S_OK},
        // An OLE Object is not merged in a subquery either, nor by a UNION without ALL.
        {L"SELECT ID FROM Note WHERE Picture IN (SELECT DISTINCT Picture FROM Note)", DB_E_ERRORSINCOMMAND},
        {L"SELECT * FROM (SELECT DISTINCT N.* FROM Note AS N)", DB_E_ERRORSINCOMMAND},
        {L"SELECT Picture FROM Note UNION SELECT Picture FROM Note", DB_E_ERRORSINCOMMAND},
        {L"SELECT ID FROM Note WHERE ID IN (SELECT ID FROM Lamp UNION SELECT Picture FROM Note)",
         DB_E_ERRORSINCOMMAND},
        {L"SELECT Picture FROM Note UNION ALL SELECT Picture FROM Note", S_OK},
        {L"SELECT * FROM (SELECT DISTINCT ID, Remark FROM Note) WHERE ID IN (SELECT ID FROM Lamp UNION "
         L"SELECT ID "
         L"FROM Note)",
         S_OK},
    };
    for (const auto& [sql, result] : cases) EXPECT_HR(TryExecute(sql), result) << sql;
}

// In an expression too, where SQLite would take the name for its row id.
TEST_F(Command, OrdersByAnItemThatAsNamesLikeSqlitesRowId) {
    EXPECT_THAT(Ids(Execute(L"SELECT ID, Flux AS ROWID FROM Lamp ORDER BY ROWID")), ElementsAre(3, 1, 2));
    EXPECT_THAT(Ids(Execute(L"SELECT ID, Flux AS [Oid] FROM Lamp ORDER BY -OID")), ElementsAre(2, 1, 3));
}

TEST_F(Command, MergesMemosByTheirFirst255Characters) {
    const std::wstring start(255, L'm');
    catalogue_.Insert(L"Note", {{1, start + L"one"}, {2, start + L"two"}, {3, L"short"}});
    std::vector<std::wstring> remarks;
    for (const Rows rows = Execute(L"SELECT DISTINCT Remark FROM Note"); !IsEof(rows);
         Require(rows->MoveNext())) {
        remarks.emplace_back(com::View(Read(rows, 0).bstrVal));
    }
    EXPECT_THAT(remarks, testing::UnorderedElementsAre(start, L"short"));
    EXPECT_EQ(com::View(Read(Execute(L"SELECT Remark FROM Note WHERE ID = 2"), 0).bstrVal), start + L"two");

    // A UNION without ALL compares the rows of both as DISTINCT does.
    std::vector<long> lengths;
    for (const Rows rows = Execute(L"SELECT Remark FROM Note WHERE ID = 1 UNION SELECT Remark FROM Note");
         !IsEof(rows); Require(rows->MoveNext())) {
        lengths.push_back(SysStringLen(Read(rows, 0).bstrVal));
    }
    EXPECT_THAT(lengths, testing::UnorderedElementsAre(255, 5));
}

// At the top of a statement, as DISTINCT merges them; a subquery's or a stored query's as a table's.
TEST_F(Command, GroupsMemosByTheirFirst255Characters) {
    const std::wstring start(255, L'm');
    catalogue_.Insert(L"Note", {{1, start + L"one"}, {2, start + L"two"}, {3, L"short"}, {4, L"SHORT"}});
    catalogue_.Execute(L"CREATE VIEW Remarks AS SELECT Remark FROM Note");
    EXPECT_THAT(Ids(Execute(L"SELECT COUNT(*) FROM Note GROUP BY Remark")),
                testing::UnorderedElementsAre(2, 2));

    const struct {
        const wchar_t* sql;
        std::vector<std::pair<long, long>> rows;  // the length of the Memo, and the number after it
    } cases[] = {
        {L"SELECT Remark, COUNT(*) FROM Note GROUP BY Remark", {{255, 2}, {5, 2}}},
        {L"SELECT N.Remark, SUM(ID) FROM Note AS N GROUP BY N.Remark ORDER BY N.Remark", {{255, 3}, {5, 7}}},
        {L"SELECT Remark, COUNT(*) FROM Note GROUP BY Remark, ID", {{255, 1}, {255, 1}, {5, 1}, {5, 1}}},
        {L"SELECT S.Remark, COUNT(*) FROM (SELECT Remark FROM Note) AS S GROUP BY S.Remark",
         {{255, 2}, {5, 2}}},
        {L"SELECT Remark, COUNT(*) FROM (SELECT Remark FROM Note) GROUP BY Remark", {{255, 2}, {5, 2}}},
        {L"SELECT R.Remark, COUNT(*) FROM Remarks AS R GROUP BY R.Remark", {{255, 2}, {5, 2}}},
    };
    for (const auto& [sql, expected] : cases) {
        std::vector<std::pair<long, long>> rows;
        for (const Rows found = Execute(sql); !IsEof(found); Require(found->MoveNext())) {
            rows.emplace_back(SysStringLen(Read(found, 0).bstrVal), Read(found, 1).lVal);
        }
        EXPECT_THAT(rows, testing::UnorderedElementsAreArray(expected)) << sql;
    }
}

TEST_F(Command, DoesNotGiveUnorderedRowsInTheOrderTheyWereAdded) {
    EXPECT_THAT(Ids(Execute(L"SELECT * FROM Lamp")), ElementsAre(3, 2, 1));
}

TEST_F(Command, FindsASelectWithoutParametersAmongTheViewsAndAllElseAmongTheProcedures) {
    ComPtr<ado::Procedure> procedure;
    ComPtr<ado::View> view;
    for (const wchar_t* name : {L"Near", L"OverNamed", L"Clear"}) {
        EXPECT_OK(FindProcedure(name, procedure)) << name;
        EXPECT_HR(FindView(name, view), 0x800A0CC1) << name;
    }
    for (const wchar_t* name : {L"Bright", L"Lamp", L"Unknown"}) {
        EXPECT_HR(FindProcedure(name, procedure), 0x800A0CC1) << name;
    }
    EXPECT_HR(FindView(L"Lamp", view), 0x800A0CC1);

    ASSERT_OK(FindView(L"bright", view));
    EXPECT_THAT(Ids(RunStored(Get(view, &ado::View::get_Command))), ElementsAre(1, 2));
}

TEST_F(Command, BindsParametersByPositionAndEachNameOnce) {
    ComPtr<ado::Procedure> procedure;
    ASSERT_OK(FindProcedure(L"Near", procedure));
    const auto command = [&] { return Get(procedure, &ado::Procedure::get_Command); };
    EXPECT_THAT(Ids(RunStored(command(), {2, 1000})), ElementsAre(1, 3));
    EXPECT_THAT(Ids(RunStored(command(), {L"3", 5000.0})), ElementsAre(2, 3));

    const auto joined =
        L"SELECT [Near].ID FROM Bright,Near,Named WHERE Near.ID = Bright.ID AND Named.ID = Bright.ID";
    EXPECT_THAT(Ids(Execute(joined, {1, 5000, L"r%"})), ElementsAre(2));
    EXPECT_HR(TryExecute(joined, {1, 5000}), DB_E_PARAMNOTOPTIONAL);
    EXPECT_HR(TryExecute(joined, {1, 5000, L"r%", L"surplus"}), DB_E_BADORDINAL);
    EXPECT_HR(TryExecute(L"SELECT ID FROM Lamp", {1}), DB_E_BADORDINAL);
    EXPECT_HR(TryExecute(joined, {L"one", 5000, L"r%"}), DB_E_CANTCONVERTVALUE);
    EXPECT_HR(TryExecute(joined, {1, 5000, std::wstring(101, L'x')}), adErrDataConversion);
}

}  // namespace
}  // namespace vantrel::test
