/*
 * Exercises a COM creator that assembles a luminaire piece by piece. A Create call leaves its new
 * object held in the creator, and an Add call joins the held child to its held container, so the
 * order of calls decides what ends up where. The tests check the assembled product through its
 * description, the refusal to join when one side is missing, and which product is held after one
 * is set, made or loaded.
 */
#include "idl/vantrel.h"
#include "support/assertions.h"
#include "support/objects.h"
#include "support/product_description.h"
#include "support/sample_product.h"

namespace vantrel::test {
namespace {

using I = IULDCreator4;

// The view's length leaves out a terminator, so Bytes("junk") passes four bytes.
com::Variant Bytes(std::string_view text) {
    return com::Variant::ByteArray({reinterpret_cast<const BYTE*>(text.data()), text.size()});
}

TEST(ULDCreator, AssemblesALuminaireFromSingleObjects) {
    const auto creator = Create<I>(CLSID_ULDCreator);
    const auto product = As<IProductModel>(Get(creator, &I::CreateProduct));
    ASSERT_OK(As<IDataItemModel>(Get(creator, &I::CreateDataItem))->put_DataItemNumber1(5));
    ASSERT_OK(As<ILampDataModel>(Get(creator, &I::CreateLampData))->put_NrLamps(2));
    ASSERT_OK(As<IPhotometricObj>(Get(creator, &I::CreatePhotometricObj))->put_PhotometricValue1(0.5));
    com::Variant photometry = Bytes(SmallEulumdat("Spot")), junk = Bytes("junk");
    // The failing load comes first, so that the next one also shows that the held object can still
    // be loaded afterwards.
    EXPECT_TRUE(FAILED(creator->LoadPhotometricObjFromSafearray(&junk)));
    ASSERT_OK(creator->LoadPhotometricObjFromSafearray(&photometry));
    ASSERT_OK(creator->AddPhotometricObjToLampData());

    // The lamp and the photometry stay held, and go into both objects.
    for (long number = 1; const auto add : {&I::AddLightEmittingObj, &I::AddEmergencyLightEmittingObj}) {
        // Each pass makes a new light the held one, and the three Add calls below act on it. The
        // first pass numbers its light 1 and adds it as a normal light, the second adds number 2
        // as an emergency light.
        const auto light = As<ILightEmittingObjModel>(Get(creator, &I::CreateLightEmittingObj));
        ASSERT_OK(light->put_LightEmittingObjNumber1(number++));
        ASSERT_OK(creator->AddPhotometricObj());
        ASSERT_OK(creator->AddLampData());
        ASSERT_OK((creator.Get()->*add)());
    }
    ASSERT_OK(creator->AddDataItem());

    // The caller may decline the new object with null. The creator holds it all the same, or the
    // Add calls below would fail.
    ASSERT_OK(creator->CreateFilterController(nullptr));
    ASSERT_OK(As<IFilterObj>(Get(creator, &I::CreateFilterObj))->put_Name(B(L"red")));
    ASSERT_OK(As<IFilterRelationObj>(Get(creator, &I::CreateFilterRelationObj))->put_Name(B(L"only")));
    ASSERT_OK(creator->AddFilterObj());
    ASSERT_OK(creator->AddFilterRelationObj());
    ASSERT_OK(creator->AddFilterController());

    const Description expected = {
        {"SourceType", "3"},
        {"Item[0].DataItemNumber1", "5"},
        {"Item[0].Light[0].LightEmittingObjNumber1", "1"},
        {"Item[0].Light[0].Photometry.PhotometricValue1", "0.5"},
        {"Item[0].Light[0].Lamp[0].Photometry.PhotometricValue1", "0.5"},
        {"Item[0].EmergencyLight[0].LightEmittingObjNumber1", "2"},
        {"Item[0].EmergencyLight[0].Lamp[0].NrLamps", "2"},
        {"Filters[0].Filter[0]", "red"},
        {"Filters[0].Relation[0]", "only"},
    };
    Description found = Describe(product);
    // Only the listed paths are compared, so the description may hold more than these.
    for (const auto& [path, value] : expected) EXPECT_EQ(found[path], value) << path;
    EXPECT_THAT(found["Item[0].Light[0].Photometry.Data"], testing::Not(testing::StartsWith("0 bytes")));
}

TEST(ULDCreator, JoinsNothingWhileEitherObjectIsMissing) {
    const struct {
        decltype(&I::AddFilterObj) add;
        decltype(&I::CreateFilterObj) container, child;
    } joins[] = {
        {&I::AddDataItem, &I::CreateProduct, &I::CreateDataItem},
        {&I::AddEmergencyLightEmittingObj, &I::CreateDataItem, &I::CreateLightEmittingObj},
        {&I::AddPhotometricObjToLampData, &I::CreateLampData, &I::CreatePhotometricObj},
        {&I::AddFilterRelationObj, &I::CreateFilterController, &I::CreateFilterRelationObj},
    };
    for (const auto& [add, container, child] : joins) {
        // Only one of the two objects is created, on a new creator: the container alone, then the
        // child alone. Four joins thus give eight cases.
        for (const auto create : {container, child}) {
            const auto creator = Create<I>(CLSID_ULDCreator);
            ASSERT_OK((creator.Get()->*create)(nullptr));
            EXPECT_HR((creator.Get()->*add)(), E_INVALIDARG);
        }
    }
    com::Variant photometry = Bytes(SmallEulumdat("Spot"));
    // Valid data isn't enough: loading needs a held photometric object to load into.
    EXPECT_HR(Create<I>(CLSID_ULDCreator)->LoadPhotometricObjFromSafearray(&photometry), E_INVALIDARG);
}

TEST(ULDCreator, HoldsTheProductThatItWasGivenOrMadeLast) {
    const auto creator = Create<I>(CLSID_ULDCreator);
    const auto current = [&] { return As<IProductModelDb>(Get(creator, &I::get_Product)); };
    ComPtr<IDispatch> none;
    EXPECT_HR(creator->get_Product(&none), E_FAIL);

    const auto product = MakePlainProduct();
    ASSERT_OK(creator->put_Product(product.Get()));
    // Null is refused and leaves the held product in place, whereas an object that is no product,
    // two lines on, is refused and leaves none held.
    EXPECT_HR(creator->put_Product(nullptr), E_POINTER);
    EXPECT_EQ(current(), product);
    EXPECT_HR(creator->put_Product(creator.Get()), E_NOINTERFACE);
    EXPECT_HR(creator->get_Product(&none), E_FAIL);

    ASSERT_OK(creator->CreateProduct(nullptr));
    EXPECT_EQ(Get(As<IProductSource>(current()), &IProductSource::get_SourceType), SOURCETYPE_NONE);

    // The creator has let go of this product by now, but the local reference keeps it alive to be
    // saved and compared with its copy.
    com::Variant bytes = Get(product, &IProductModel::SaveToVariant), junk = Bytes("junk");
    const auto copy = As<IProductModelDb>(Get(creator, &I::CreateFromSafearray, &bytes));
    // The object handed out is the held one itself, not a second copy.
    EXPECT_EQ(current(), copy);
    EXPECT_EQ(Differences(Describe(product), Describe(copy)), "");

    // What is held after a failed load is the new, empty product.
    EXPECT_TRUE(FAILED(creator->CreateFromSafearray(&junk, &none)));
    EXPECT_EQ(Get(current(), &IProduct::get_ArticleID), 0);
}

}  // namespace
}  // namespace vantrel::test
