/*
 * Converts lamp records to variant arrays and back, and feeds the reading side the kinds of arrays
 * a script can pass. A record travels as eight elements in a fixed order, so position alone
 * decides which field a value fills.
 */
#include "frame/lamp_selection_data.h"

#include "com/variant_array.h"
#include "support/assertions.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

const LampSelectionData kRecord{7, L"T16", 2, L"Brellmark", L"G5", L"EVG", 28.5, 230};

// Builds a one-dimensional array from the values, which must already have the element type, as
// nothing is converted here.
com::Variant ArrayOf(VARTYPE type, std::vector<com::Variant> values, LONG lowerBound = 0) {
    com::SafeArray array;
    array.Reset(SafeArrayCreateVector(type, lowerBound, values.size()));
    LONG index = lowerBound;
    for (com::Variant& value : values) {
        // SafeArrayPutElement takes a BSTR itself but the address of any other element. The byref
        // member shares its storage with the string pointer, so it yields the BSTR.
        void* element = type == VT_VARIANT ? &value : type == VT_BSTR ? value.byref : &value.lVal;
        Require(SafeArrayPutElement(array.Get(), &index, element));
        ++index;
    }
    return {std::move(array), type};
}

TEST(LampSelectionData, TravelsAsEightTypedElements) {
    com::Variant value;
    ASSERT_OK(LampSelectionData().ToVariant(value.Put()));
    ASSERT_EQ(value.vt, VT_ARRAY | VT_VARIANT);
    const com::LockedArray<VARIANT> fresh(value.parray);
    std::vector<VARTYPE> types;
    for (const VARIANT& element : fresh.Elements()) types.push_back(element.vt);
    ASSERT_THAT(types, testing::ElementsAre(VT_I4, VT_BSTR, VT_I4, VT_BSTR, VT_BSTR, VT_BSTR, VT_R8, VT_R8));
    EXPECT_EQ(fresh.Elements()[0].lVal, 1);
    EXPECT_STREQ(fresh.Elements()[1].bstrVal, L"");
    EXPECT_HR(kRecord.ToVariant(nullptr), E_POINTER);
}

TEST(LampSelectionData, ListsComeBackWhole) {
    for (const auto& list : {std::vector<LampSelectionData>{kRecord, {}}, std::vector<LampSelectionData>{}}) {
        // Starts with three records, which the conversion has to replace, even with an empty list.
        std::vector<LampSelectionData> back(3);
        ASSERT_OK(LampSelectionsFromVariant(LampSelectionsToVariant(list), back));
        EXPECT_EQ(back, list);
    }
}

TEST(LampSelectionData, ConvertsWhateverArrayAScriptPasses) {
    // The array starts at index 1 and has a ninth element, which is ignored. It is passed as a
    // reference to a variant, the way a script passes a variable.
    com::Variant texts =
        ArrayOf(VT_BSTR, {L"7", L"T16", L"2", L"Brellmark", L"G5", L"EVG", L"60", L"230", L"ignored"}, 1);
    VARIANT variable{};
    variable.vt = VT_BYREF | VT_VARIANT;
    variable.pvarVal = &texts;
    LampSelectionData record;
    ASSERT_OK(record.FromVariant(&variable));
    EXPECT_EQ(record, (LampSelectionData{7, L"T16", 2, L"Brellmark", L"G5", L"EVG", 60, 230}));

    const com::Variant numbers = ArrayOf(VT_I4, {1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_OK(record.FromVariant(&numbers));
    EXPECT_EQ(record, (LampSelectionData{1, L"2", 3, L"4", L"5", L"6", 7, 8}));
}

TEST(LampSelectionData, NullTextKeepsItsFieldAndEmptyTextClearsIt) {
    const com::Variant value = ArrayOf(VT_VARIANT, {1, {}, 0, L"", {}, L"", 0, 0});
    // Element 1 becomes a BSTR that is null, which keeps the field's old text T16. The empty
    // element 4 clears its field just as the empty texts do.
    com::LockedArray<VARIANT>(value.parray).Elements()[1].vt = VT_BSTR;
    com::LockedArray<VARIANT>(value.parray).Elements()[1].bstrVal = nullptr;
    LampSelectionData record = kRecord;
    ASSERT_OK(record.FromVariant(&value));
    LampSelectionData expected;
    expected.lampType = L"T16";
    EXPECT_EQ(record, expected);
}

TEST(LampSelectionData, StaysAsItWasUnlessAllOfItConverts) {
    // In the last case seven elements convert and the eighth, "mains", does not. The record must
    // still equal kRecord, so no field may be set before the whole array has been converted.
    const std::pair<com::Variant, HRESULT> cases[] = {
        {{}, S_FALSE},
        {5, DISP_E_BADVARTYPE},
        {ArrayOf(VT_I4, {1, 2, 3, 4, 5, 6, 7}), E_INVALIDARG},
        {ArrayOf(VT_VARIANT, {1, L"a", 3, L"b", L"c", L"d", 7, L"mains"}), DISP_E_TYPEMISMATCH},
    };
    LampSelectionData record = kRecord;
    for (const auto& [value, result] : cases) EXPECT_HR(record.FromVariant(&value), result);
    EXPECT_HR(record.FromVariant(nullptr), E_INVALIDARG);
    EXPECT_EQ(record, kRecord);
}

}  // namespace
}  // namespace vantrel::test
