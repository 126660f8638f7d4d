#include <numeric>

#include "ado/ado_test.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

class Recordset : public AdoTest {
protected:
    // Adds lamps until their ids go from 1 to `count`.
    void FillUpTo(long count) {
        std::vector<jet::Row> rows;
        for (long id = std::ssize(Stored()) + 1; id <= count; ++id) rows.push_back({id});
        catalogue_.Insert(L"Lamp", rows);
    }

    std::vector<std::wstring> Stored() { return catalogue_.Rows(L"SELECT ID, Name FROM Lamp ORDER BY ID"); }
};

TEST_F(Recordset, GivesEachColumnTheVariantOfItsDeclaredType) {
    const std::vector<BYTE> bytes = {0, 1, 255};
    const struct {
        const wchar_t* declaration;
        com::Variant value;
        VARTYPE vt;
        DataTypeEnum type;
        const wchar_t* stored;
    } cases[] = {
        {L"LONG", L"-70000", VT_I4, adInteger, L"-70000"},
        {L"SHORT", 300, VT_I2, adSmallInt, L"300"},
        {L"BYTE", 200, VT_UI1, adUnsignedTinyInt, L"200"},
        {L"SINGLE", 0.5, VT_R4, adSingle, L"0.5"},
        {L"DOUBLE", 2, VT_R8, adDouble, L"2"},
        {L"YESNO", 1, VT_BOOL, adBoolean, L"-1"},
        {L"TEXT(3)", L"007", VT_BSTR, adVarWChar, L"007"},
        {L"MEMO", L"007", VT_BSTR, adLongVarWChar, L"007"},
        {L"MEMO", L"\uFEFFСвет", VT_BSTR, adLongVarWChar, L"\uFEFFСвет"},
        {L"LONGBINARY", com::Variant::ByteArray(bytes), VT_ARRAY | VT_UI1, adLongVarBinary, L"0x0001ff"},
    };
    for (const auto& [declaration, value, vt, type, stored] : cases) {
        SCOPED_TRACE(declaration);
        catalogue_.Execute(L"CREATE TABLE T (A " + std::wstring(declaration) +
                           L", B LONG); CREATE VIEW V AS SELECT * FROM T");
        const Rows table = Open(L"SELECT * FROM T");
        ASSERT_OK(AddNew(table));
        EXPECT_OK(Put(table, 0, value));
        EXPECT_OK(Update(table));

        const Rows rows = Execute(L"SELECT * FROM V");
        EXPECT_EQ(Read(rows, 0).vt, vt);
        EXPECT_EQ(Read(rows, 1).vt, VT_NULL);
        EXPECT_EQ(Get(FieldOf(rows, L"a"), &ado::Field::get_Type), type);
        EXPECT_THAT(catalogue_.Rows(L"SELECT A FROM T"), ElementsAre(stored));
        catalogue_.Execute(L"DROP TABLE T; DROP VIEW V");
    }
    EXPECT_EQ(Read(Execute(L"SELECT MAX(ID) FROM Lamp"), 0).vt, VT_I4);
    EXPECT_EQ(Read(Execute(L"SELECT MAX(Flux) FROM Lamp"), 0).vt, VT_R8);
    EXPECT_EQ(Read(Execute(L"SELECT MAX(ID) FROM Lamp WHERE ID < 0"), 0).vt, VT_NULL);
}

TEST_F(Recordset, RefusesAValueThatDoesNotFitAndAColumnThatIsNotThere) {
    const Rows rows = Open(L"SELECT * FROM Lamp");
    EXPECT_EQ(Get(FieldOf(rows, 1), &ado::Field::get_Name), L"Name");
    EXPECT_EQ(Get(FieldOf(rows, 1), &ado::Field::get_DefinedSize), 10);
    EXPECT_OK(Put(rows, 1, L"ÄÄÄÄÄÄÄÄÄÄ"));
    EXPECT_HR(Put(rows, 1, L"12345678901"), DB_E_ERRORSOCCURRED);
    EXPECT_HR(Put(rows, 0, L"abc"), DB_E_CANTCONVERTVALUE);
    EXPECT_HR(Put(rows, 0, 1e10), DB_E_CANTCONVERTVALUE);
    EXPECT_OK(Update(rows));

    ComPtr<ado::Field> field;
    for (const com::Variant& column : {com::Variant(3), com::Variant(-1), com::Variant(L"rowid")}) {
        EXPECT_HR(Get(rows, &ado::Recordset::get_Fields)->get_Item(column, &field), 0x800A0CC1);
    }
}

TEST_F(Recordset, ScrollsAndCountsAndHasNoRowBeyondEitherEnd) {
    const Rows rows = Open(L"SELECT * FROM Lamp ORDER BY ID");
    const auto position = [&] { return Get(rows, &ado::Recordset::get_AbsolutePosition); };
    EXPECT_EQ(Count(rows), 3);

    EXPECT_OK(rows->MovePrevious());
    EXPECT_EQ(Get(rows, &ado::Recordset::get_BOF), VARIANT_TRUE);
    EXPECT_EQ(position(), adPosBOF);
    EXPECT_HR(TryRead(rows), 0x800A0BCD);
    EXPECT_HR(rows->MovePrevious(), 0x800A0BCD);

    EXPECT_OK(rows->MoveLast());
    EXPECT_EQ(long{position()}, 3);
    EXPECT_OK(rows->MoveNext());
    EXPECT_EQ(position(), adPosEOF);
    EXPECT_HR(TryRead(rows), 0x800A0BCD);
    EXPECT_HR(Put(rows, 0, 1), 0x800A0BCD);
    EXPECT_HR(rows->MoveNext(), 0x800A0BCD);
    EXPECT_OK(rows->MovePrevious());
    EXPECT_EQ(Read(rows, 0).lVal, 3);

    const Rows none = Open(L"SELECT * FROM Lamp WHERE ID = 0");
    EXPECT_TRUE(IsEof(none) && Get(none, &ado::Recordset::get_BOF));
    EXPECT_HR(none->MoveLast(), 0x800A0BCD);
    EXPECT_OK(none->Close());
    EXPECT_HR(none->MoveFirst(), 0x800A0E78);
}

TEST_F(Recordset, HasNothingToMoveToOrFindWithoutRows) {
    const struct {
        const wchar_t* call;
        HRESULT (*make)(const Rows&);
    } cases[] = {
        {L"MoveFirst", [](const Rows& rows) { return rows->MoveFirst(); }},
        {L"MoveLast", [](const Rows& rows) { return rows->MoveLast(); }},
        {L"MovePrevious", [](const Rows& rows) { return rows->MovePrevious(); }},
        {L"MoveNext", [](const Rows& rows) { return rows->MoveNext(); }},
        {L"Find",
         [](const Rows& rows) { return rows->Find(B(L"ID = 1"), 0, adSearchForward, ado::Missing()); }},
        {L"Field", TryRead},
    };
    for (const auto& [call, make] : cases) {
        EXPECT_HR(make(Open(L"SELECT * FROM Lamp WHERE ID = 0")), 0x800A0BCD) << call;
        EXPECT_HR(make(Execute(L"SELECT * FROM Lamp WHERE ID = 0")), 0x800A0BCD) << call << L" forward-only";
    }
}

TEST_F(Recordset, StoresAnEditOnUpdateOrAMoveAndDropsItOnRelease) {
    Rows rows = Open(L"SELECT * FROM Lamp WHERE ID < 3 ORDER BY ID");
    EXPECT_OK(Put(rows, 1, L"moved off"));
    EXPECT_OK(rows->MoveNext());

    EXPECT_OK(AddNew(rows));
    EXPECT_OK(Put(rows, 0, 2));
    EXPECT_HR(Update(rows), DB_E_INTEGRITYVIOLATION);
    EXPECT_OK(Put(rows, 0, 9));
    EXPECT_OK(Update(rows));
    EXPECT_EQ(Read(rows, 0).lVal, 9);
    EXPECT_EQ(Count(rows), 3);

    EXPECT_OK(Put(rows, 1, L"dropped"));
    EXPECT_HR(rows->Close(), adErrIllegalOperation);
    rows.Reset();
    EXPECT_THAT(Stored(), ElementsAre(L"1|moved off", L"2|Röhre", L"3|5\" o'clock", L"9|NULL"));
}

TEST_F(Recordset, StaysOnADeletedRowUntilItMoves) {
    FillUpTo(30);
    const Rows rows = Open(L"SELECT * FROM Lamp WHERE ID <> 2");
    EXPECT_OK(rows->Delete());
    EXPECT_HR(TryRead(rows), DB_E_DELETEDROW);
    EXPECT_HR(rows->Delete(), DB_E_DELETEDROW);
    EXPECT_EQ(Count(rows), 28);

    for (Require(rows->MoveNext()); !IsEof(rows); Require(rows->MoveNext())) ASSERT_OK(rows->Delete());
    EXPECT_THAT(Stored(), ElementsAre(L"2|Röhre"));
}

TEST_F(Recordset, KeepsAnAddedRowAtTheEndOfALongTable) {
    FillUpTo(30);
    const Rows rows = Open(L"SELECT * FROM Lamp ORDER BY ID");
    EXPECT_OK(AddNew(rows));
    EXPECT_OK(Put(rows, 0, 31));
    EXPECT_OK(Update(rows));
    EXPECT_OK(rows->MovePrevious());
    EXPECT_THAT(Ids(rows), ElementsAre(30, 31));

    std::vector<long> all(31);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_OK(rows->MoveFirst());
    EXPECT_EQ(Ids(rows), all);
    EXPECT_EQ(Ids(Open(L"SELECT * FROM Lamp ORDER BY ID")), all);
}

TEST_F(Recordset, CostsTheSameAtAnySizeUnlessItIsWalked) {
    const auto cost = [&](long size) {
        FillUpTo(size);
        const AdoCalls calls;
        const long id = Read(Execute(L"SELECT MAX(ID) FROM Lamp"), 0).lVal + 1;
        const Rows table = Open(L"SELECT * FROM Lamp");
        EXPECT_FALSE(IsEof(table));
        EXPECT_OK(AddNew(table));
        EXPECT_OK(Put(table, 0, id));
        EXPECT_OK(Update(table));
        const Rows found = Open(L"SELECT * FROM Lamp WHERE ID = " + std::to_wstring(id));
        EXPECT_EQ(Count(found), 1);
        EXPECT_OK(found->Delete());
        return calls.Steps();
    };
    const auto small = cost(100);
    EXPECT_EQ(cost(10'000), small);

    const AdoCalls calls;
    EXPECT_OK(Open(L"SELECT * FROM Lamp")->MoveLast());
    EXPECT_GT(calls.Steps(), 10'000u);
}

TEST_F(Recordset, FindsTheNextRowThatMeetsOneComparison) {
    const struct {
        const wchar_t* criterion;
        HRESULT result;
        std::vector<long> rest;
    } cases[] = {
        {L"ID > -1", S_OK, {1, 2, 3}},
        {L"Name = 'röhre'", S_OK, {2, 3}},
        {L"[Name] LIKE '*o''cl*'", S_OK, {3}},
        {L"Flux <= 60.5", S_OK, {3}},
        {L"ID = 4", S_OK, {}},
        {L"Colour = 4", HRESULT(0x800A0CC1), {1, 2, 3}},
        {L"ID = 2 AND Flux > 0", adErrInvalidArgument, {1, 2, 3}},
        {L"Name = \"LED\"", adErrInvalidArgument, {1, 2, 3}},
        {L"Name LIKE '%d'", adErrInvalidArgument, {1, 2, 3}},
        {L"Name LIKE 'R*e'", adErrInvalidArgument, {1, 2, 3}},
        {L"Name LIKE '%*'", S_OK, {1, 2, 3}},
    };
    for (const auto& [criterion, result, rest] : cases) {
        const Rows rows = Open(L"SELECT * FROM Lamp ORDER BY ID");
        EXPECT_HR(rows->Find(B(criterion), 0, adSearchForward, ado::Missing()), result) << criterion;
        EXPECT_EQ(Ids(rows), rest) << criterion;
    }
}

}  // namespace
}  // namespace vantrel::test
