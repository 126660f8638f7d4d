/*
 * Checks how arrays held in a VARIANT become vectors of longs, variants or bytes. ArrayFromOne
 * builds an owned array, and ReferenceTo makes a VT_BYREF variant that points at it, as a script
 * passes a variable. The tests look at both sides of a call: the vector filled or left alone, and
 * the array changed or kept.
 */
#include "com/variant_array.h"

#include <algorithm>

#include "support/assertions.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

template <class T>
com::Variant ArrayFromOne(VARTYPE type, std::vector<T> values) {
    com::SafeArray array;
    array.Reset(SafeArrayCreateVector(type, 1, values.size()));
    // The temporary lock ends with this statement, so the array is unlocked before it is handed
    // over.
    std::ranges::move(values, com::LockedArray<T>(array.Get()).Elements().begin());
    return {std::move(array), type};
}

VARIANT ReferenceTo(void* target, VARTYPE type) {
    VARIANT reference{};
    reference.vt = VT_BYREF | type;
    reference.byref = target;
    return reference;
}

TEST(VariantArray, ConvertsAScriptsVariableInPlace) {
    com::Variant array = ArrayFromOne<com::Variant>(VT_VARIANT, {L"7", 8.9, 10});
    std::vector<long> numbers;
    ASSERT_OK(com::VariantArrayToLongs(ReferenceTo(&array, VT_VARIANT), numbers));
    EXPECT_THAT(numbers, ElementsAre(7, 9, 10));
    // The element in the caller's own array is now a VT_I4: the text "7" was converted where it
    // lay, not in a copy.
    EXPECT_EQ(com::LockedArray<VARIANT>(array.parray).Elements()[0].vt, VT_I4);
}

TEST(VariantArray, ReadsTypedArraysWithoutTouchingThem) {
    com::Variant array = ArrayFromOne<short>(VT_I2, {-1, 300});
    std::vector<long> numbers;
    ASSERT_OK(com::VariantArrayToLongs(ReferenceTo(&array.parray, VT_ARRAY | VT_I2), numbers));
    EXPECT_THAT(numbers, ElementsAre(-1, 300));

    std::vector<com::Variant> elements;
    ASSERT_OK(com::VariantArrayToVariants(array, elements));
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[1].vt, VT_I2);
    EXPECT_EQ(elements[1].iVal, 300);

    com::Bytes bytes;
    EXPECT_HR(com::VariantArrayToBytes(array, bytes), DISP_E_TYPEMISMATCH);
    EXPECT_OK(com::VariantArrayToBytes(com::Variant::ByteArray(com::Bytes{1, 0, 255}), bytes));
    EXPECT_THAT(bytes, ElementsAre(1, 0, 255));
}

TEST(VariantArray, RefusesWhatHoldsNoNumbersAndKeepsItsResult) {
    // A reference that points at itself must end in an error, not in an endless chase.
    VARIANT itself = ReferenceTo(&itself, VT_VARIANT);
    const com::Variant words = ArrayFromOne<com::Variant>(VT_VARIANT, {1, L"two"});
    const std::pair<VARIANT, HRESULT> cases[] = {
        {com::Variant(3), DISP_E_BADVARTYPE},
        {itself, DISP_E_BADVARTYPE},
        {com::Variant(com::SafeArray(), VT_I4), E_INVALIDARG},
        {ReferenceTo(nullptr, VT_ARRAY | VT_I4), E_INVALIDARG},
        {words, DISP_E_TYPEMISMATCH},
    };
    for (const auto& [value, expected] : cases) {
        std::vector<long> numbers{42};
        EXPECT_HR(com::VariantArrayToLongs(value, numbers), expected) << value.vt;
        EXPECT_THAT(numbers, ElementsAre(42));
    }
    // A failed conversion has to give back its lock, as SafeArrayDestroy refuses an array that is
    // still locked.
    EXPECT_EQ(words.parray->cLocks, 0u);
}

}  // namespace
}  // namespace vantrel::test
