#include "com/collection.h"

#include <cstring>

#include "com/dispatch_call.h"
#include "com/numbered.h"
#include "support/assertions.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Collection : public testing::Test {
protected:
    using Items = std::vector<ComPtr<Numbered>>;

    ComPtr<IEnumVARIANT> Enumerator() {
        return As<IEnumVARIANT>(Get(collection_, &IStaticCollection::_NewEnum));
    }

    // The numbers of the next elements, fetched into an array that holds rubbish.
    static std::vector<long> Next(const ComPtr<IEnumVARIANT>& enumerator, ULONG count, HRESULT expected) {
        std::vector<VARIANT> items(count);
        std::memset(items.data(), VT_DISPATCH, count * sizeof(VARIANT));
        ULONG fetched = 99;
        EXPECT_HR(enumerator->Next(count, items.data(), &fetched), expected);

        std::vector<long> numbers;
        for (VARIANT& item : std::span(items).first(fetched)) {
            numbers.push_back(Get(com::TryAs<ISLDOperation>(item.pdispVal), &ISLDOperation::get_ArticleID));
            VariantClear(&item);
        }
        return numbers;
    }

    std::shared_ptr<Items> items_ = std::make_shared<Items>(
        Items{com::Make<Numbered>(10), com::Make<Numbered>(20), com::Make<Numbered>(30)});
    ComPtr<IStaticCollection> collection_ = com::MakeCollection(items_);
};

TEST_F(Collection, IsWalkedByAScriptWithForEachAndWithAnIndexVariable) {
    CLSID scriptControl;
    ASSERT_OK(CLSIDFromProgID(L"MSScriptControl.ScriptControl", &scriptControl));
    const auto host = Create<IDispatch>(scriptControl);
    ASSERT_OK(com::PutProperty(host.Get(), L"Language", com::Variant(L"VBScript")));
    ASSERT_OK(com::CallMethod(host.Get(), L"AddCode", {com::Variant(LR"(
        Function Walk(items)
            Dim item, i, seen
            For Each item In items
                seen = seen & item.ArticleID & " "
            Next
            For i = items.Count - 1 To 0 Step -1
                seen = seen & items.Item(i).ArticleID & " "
            Next
            Walk = seen
        End Function)")}));

    com::Variant walk;
    com::Variant seen;
    ASSERT_OK(com::GetProperty(host.Get(), L"CodeObject", walk));
    ASSERT_OK(com::CallMethod(walk.pdispVal, L"Walk", {com::Variant(collection_.Get())}, seen.Put()));
    EXPECT_EQ(com::View(seen.bstrVal), L"10 20 30 30 20 10 ");
}

TEST_F(Collection, RefusesAnIndexThatNamesNoElement) {
    com::Variant item;
    for (const long index : {-1, 3, 65536}) {
        EXPECT_HR(collection_->get_Item(com::Variant(index), &item), 0x80070585) << index;
    }
    EXPECT_HR(collection_->get_Item(com::Variant(L"first"), &item), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(item.vt, VT_EMPTY);
}

TEST_F(Collection, EnumeratorSkipsResetsAndClonesAtItsPosition) {
    const auto enumerator = Enumerator();
    EXPECT_OK(enumerator->Skip(1));
    const auto clone = Get(enumerator, &IEnumVARIANT::Clone);

    EXPECT_HR(enumerator->Skip(2), S_FALSE);
    EXPECT_THAT(Next(enumerator, 1, S_FALSE), IsEmpty());
    EXPECT_THAT(Next(clone, 2, S_OK), ElementsAre(20, 30));
    EXPECT_OK(enumerator->Reset());
    EXPECT_THAT(Next(enumerator, 10, S_FALSE), ElementsAre(10, 20, 30));

    VARIANT two[2];
    EXPECT_HR(enumerator->Next(2, two, nullptr), E_POINTER);
}

TEST_F(Collection, EnumeratorSurvivesAChangingListAndTheEndOfItsOwner) {
    const auto enumerator = Enumerator();
    EXPECT_THAT(Next(enumerator, 2, S_OK), ElementsAre(10, 20));
    items_->resize(1);
    EXPECT_THAT(Next(enumerator, 1, S_FALSE), IsEmpty());

    items_.reset();
    collection_.Reset();
    EXPECT_OK(enumerator->Reset());
    EXPECT_THAT(Next(enumerator, 2, S_FALSE), ElementsAre(10));
}

}  // namespace
}  // namespace vantrel::test
