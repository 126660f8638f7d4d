#include "luminaire/object_model_walks.h"

#include "frame/deployment.h"
#include "support/assertions.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

using testing::ElementsAre;

// The numbers by which the test knows the objects that a walk gives.
template <class Walk, class I>
std::vector<long> Walked(Walk&& walk, bool (std::remove_reference_t<Walk>::*next)(ComPtr<I>&) noexcept,
                         HRESULT (STDMETHODCALLTYPE I::*number)(long*)) {
    std::vector<long> numbers;
    for (ComPtr<I> object; (walk.*next)(object);) numbers.push_back(Get(object, number));
    return numbers;
}

ComPtr<ILightEmittingObjModel> Light(long number) {
    const auto light = Create<ILightEmittingObjModel>(deployment::kLightEmittingObjClass);
    Require(light->put_LightEmittingObjNumber1(number));
    return light;
}

// Its light-emitting objects are numbered 10n and 10n + 1, its emergency one -n.
ComPtr<IDataItemModel> Item(long n, std::initializer_list<ComPtr<IDataItemModel>> subItems = {}) {
    const auto item = Create<IDataItemModel>(deployment::kDataItemClass);
    Require(item->put_DataItemNumber1(n));
    for (const long number : {10 * n, 10 * n + 1}) Require(item->AddLightEmittingObj(Light(number).Get()));
    Require(item->AddEmergencyLightEmittingObj(Light(-n).Get()));
    for (const auto& subItem : subItems) Require(As<ISubDataItems>(item)->AddSubItem(subItem.Get()));
    return item;
}

TEST(Walks, AProductGivesItsChildrenMountingTypesAndPictures) {
    using Walk = ProductChildIterator;
    const auto product = Create<IProductModelDb>(deployment::kProductClass);
    for (long n = 1; const long shown : {0, 1, 2, 1}) {
        const auto item = Item(n++);
        ASSERT_OK(item->put_DataItemNumber2(shown));
        ASSERT_OK(product->AddDataItem(item.Get()));
    }
    ASSERT_OK(product->put_MountingTypes(0x1805));
    for (const wchar_t* name : {L"a.jpg", L"b.jpg"}) Require(product->AddPicture(B(name), PICTUREKIND_PHOTO));

    const auto number = &IDataItemModel::get_DataItemNumber1;
    EXPECT_THAT(Walked(Walk(product.Get()), &Walk::NextChild, number), ElementsAre(2, 4));
    EXPECT_THAT(Walked(Walk(product.Get()), &Walk::NextAnyChild, number), ElementsAre(1, 2, 3, 4));

    Walk walk(product.Get());
    std::vector<long> types;
    for (long type = 0; walk.NextMountingType(type);) types.push_back(type);
    EXPECT_THAT(types, ElementsAre(1, 4, 2048));
    std::vector<std::wstring> pictures;
    for (long i = 0; walk.NextPicture(i);) pictures.push_back(std::to_wstring(i) + walk.CurrentPictureName());
    EXPECT_THAT(pictures, ElementsAre(L"0a.jpg", L"1b.jpg"));

    Walk noProduct(Light(1).Get());
    long none = 0;
    EXPECT_THAT(Walked(noProduct, &Walk::NextChild, number), ElementsAre());
    EXPECT_FALSE(noProduct.NextMountingType(none) || noProduct.NextPicture(none));
    EXPECT_EQ(noProduct.CurrentPictureName(), L"");
}

TEST(Walks, ADataItemGivesWhatItsSubItemsHoldBeforeItsOwn) {
    using Walk = DataItemTreeIterator;
    const auto item = Item(1, {Item(2, {Item(3)}), Item(4)});
    const auto number = &ILightEmittingObjModel::get_LightEmittingObjNumber1;

    Walk tree(item.Get());
    EXPECT_THAT(Walked(tree, &Walk::NextLightEmittingObj, number),
                ElementsAre(30, 31, 20, 21, 40, 41, 10, 11));
    EXPECT_THAT(Walked(tree, &Walk::NextEmergencyLightEmittingObj, number), ElementsAre(-3, -2, -4, -1));
    EXPECT_THAT(Walked(tree, &Walk::NextSubItem, &IDataItemModel::get_DataItemNumber1), ElementsAre(3, 2, 4));
    tree.Reset();
    EXPECT_EQ(Walked(tree, &Walk::NextLightEmittingObj, number).size(), 8u);

    EXPECT_THAT(Walked(Walk(item.Get(), false), &Walk::NextLightEmittingObj, number), ElementsAre(10, 11));
    EXPECT_THAT(Walked(Walk(nullptr), &Walk::NextLightEmittingObj, number), ElementsAre());
}

TEST(Walks, ALightEmittingObjGivesItsLampDataUntilOneIsGone) {
    const auto light = Light(1);
    for (const long count : {1, 2, 3}) {
        const auto lamp = Create<ILampDataModel>(deployment::kLampDataClass);
        ASSERT_OK(lamp->put_NrLamps(count));
        ASSERT_OK(light->AddLampData(lamp.Get()));
    }
    LampDataIterator walk(light.Get());
    ASSERT_OK(light->RemoveLampData(0));
    EXPECT_THAT(Walked(walk, &LampDataIterator::NextLampData, &ILampDataModel::get_NrLamps),
                ElementsAre(2, 3));
}

}  // namespace
}  // namespace vantrel::test
