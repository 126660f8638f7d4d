// What the objects derive, how they hold each other, and what they show to scripts and in XML.

#include "support/objects.h"

#include <set>

#include "com/dispatch_call.h"
#include "frame/deployment.h"
#include "idl/xml_dom.h"
#include "support/assertions.h"
#include "support/files.h"
#include "support/sample_product.h"

namespace vantrel::test {
namespace {

using Item = IDataItemModelDb;
using Light = ILightEmittingObjModelDb;

// Expected both for a parent that no longer exists and for saving a picture whose file is missing.
constexpr HRESULT kNotFound = com::FromWin32(ERROR_NOT_FOUND);

// `insert` returns false in `second` for a number already in the set, so each loop fails at the
// first repetition.
TEST(ModelObjects, FileNamesDifferAcrossArticlesItemsAndSubItems) {
    const auto product = MakeFullProduct();
    const auto extras = As<IProductExtras>(product);
    const auto first = As<Item>(Get(extras, &IProductExtras::GetChild, 0));
    const auto second = As<Item>(Get(extras, &IProductExtras::GetChild, 1));
    const auto subItem = As<Item>(Get(As<ISubDataItems>(first), &ISubDataItems::GetSubItem, 0));

    std::set<long> numbers;
    for (const auto& item : {first, second, subItem}) {
        EXPECT_TRUE(numbers.insert(Get(item, &Item::get_DataItemFileNumber)).second);
        // The sub-item hangs from an item, not from the product, yet it must name the same
        // product.
        EXPECT_EQ(Get(Get(item, &Item::get_ParentProduct), &IProduct::get_ArticleID), 4711);
    }
    // Items and light emitting objects are checked apart: an item may have the same number as a
    // light. Emergency lights, however, share their numbering with the normal ones, and those of a
    // sub-item with those of its parent item.
    numbers.clear();
    for (const auto& light :
         {Get(first, &Item::GetLightEmittingObj, 0), Get(first, &Item::GetLightEmittingObj, 1),
          Get(first, &Item::GetEmergencyLightEmittingObj, 0), Get(subItem, &Item::GetLightEmittingObj, 0)}) {
        EXPECT_TRUE(numbers.insert(Get(As<Light>(light), &Light::get_LightEmittingObjFileNumber)).second);
    }
    EXPECT_NE(Get(product, &IProductModel::get_FileBaseName),
              Get(MakePlainProduct({.articleId = 4712}), &IProductModel::get_FileBaseName));
}

// An object that already has a parent is copied when it is added to a second one. The original
// stays with `item`, while `other` gets an object of its own with the same values.
TEST(ModelObjects, AChildHasOneParentAndMayOutliveIt) {
    auto item = Create<Item>(deployment::kDataItemClass);
    const auto other = Create<Item>(deployment::kDataItemClass);
    const auto light = Create<Light>(deployment::kLightEmittingObjClass);
    ASSERT_OK(light->put_LightEmittingObjNumber1(7));
    ASSERT_OK(item->AddLightEmittingObj(light.Get()));
    ASSERT_OK(other->AddLightEmittingObj(light.Get()));
    const auto copy = As<Light>(Get(other, &Item::GetLightEmittingObj, 0));
    EXPECT_EQ(Get(copy, &Light::get_LightEmittingObjNumber1), 7);
    EXPECT_EQ(Get(copy, &Light::get_ParentDataItem), other);
    EXPECT_EQ(Get(light, &Light::get_ParentDataItem), item);

    ASSERT_OK(As<ISubDataItems>(item)->AddSubItem(other.Get()));
    // `other` is already inside `item`, so the reverse would make each contain the other.
    EXPECT_HR(As<ISubDataItems>(other)->AddSubItem(item.Get()), E_INVALIDARG);

    // Releases the last reference to the item. The light does not keep its parent alive, and has
    // to answer that it is gone rather than hand out a dead pointer.
    item.Reset();
    ComPtr<IDataItemModel> parent;
    EXPECT_HR(light->get_ParentDataItem(&parent), kNotFound);
}

// Lamp data, unlike light emitting objects, are not copied when added: the list gives back the
// very object that was put in.
TEST(ModelObjects, LampDataAreSharedAndCanBeRemoved) {
    const auto light = Create<Light>(deployment::kLightEmittingObjClass);
    const auto lamps = As<ILightEmittingObjLampData>(light);
    const auto lamp = Create<ILampDataModel>(deployment::kLampDataClass);
    ASSERT_OK(lamps->AddLampData(Create<ILampData>(deployment::kLampDataClass).Get()));
    ASSERT_OK(lamps->AddLampData(lamp.Get()));
    // The second entry moves up to index 0, so index 1 is now out of range.
    ASSERT_OK(lamps->RemoveLampData(0));
    EXPECT_HR(lamps->RemoveLampData(1), com::FromWin32(ERROR_INVALID_INDEX));
    EXPECT_HR(lamps->RemoveLampData(-1), com::FromWin32(ERROR_INVALID_INDEX));
    EXPECT_EQ(Get(light, &Light::get_LampDataCount), 1);
    EXPECT_EQ(Get(light, &Light::GetLampData, 0), lamp);
}

// Adding a picture does not look at its file. Entry 0 has none, entry 1 is a real bitmap of kind
// 2, and entry 2 is a photo whose file holds no picture.
TEST(ModelObjects, APictureWithoutItsFileIsListedButNotShown) {
    const ScratchFolder folder;
    const auto product = Create<IProductModelDb>(deployment::kProductClass);
    const auto extras = As<IProductExtras>(product);
    ASSERT_OK(product->AddPicture(B(folder / L"missing.bmp"), PICTUREKIND_PHOTO));
    ASSERT_OK(product->AddPicture(B(folder.Write(L"drawing.bmp", SolidBitmap(4, 4, 0))), 2));
    ASSERT_OK(product->AddPicture(B(folder.Write(L"text.bmp", "no picture at all")), PICTUREKIND_PHOTO));

    ComPtr<IPicture> picture;
    EXPECT_EQ(Get(extras, &IProductExtras::get_PictureName, 0), folder / L"missing.bmp");
    // S_FALSE counts as success, so a caller that tests only with SUCCEEDED does not notice that
    // there is no picture. Saving the same entry, by contrast, fails.
    EXPECT_HR(extras->GetPicture(0, &picture), S_FALSE);
    EXPECT_HR(product->SavePicture(0, B(folder / L"copy.bmp")), kNotFound);
    // Entries 0 and 2 are photos, but neither can be shown.
    EXPECT_HR(extras->GetPhoto(100, &picture), S_FALSE);
    EXPECT_HR(extras->GetPicture(3, &picture), com::FromWin32(ERROR_INVALID_INDEX));
    // Once entry 1 is a photo too, it is found, although entry 0 comes before it: the search goes
    // on past a photo that cannot be loaded.
    ASSERT_OK(extras->put_PictureKind(1, PICTUREKIND_PHOTO));
    EXPECT_TRUE(Get(extras, &IProductExtras::GetPhoto, 100));
}

// Lets the object write itself into a new document, which serves both as the maker of the nodes
// and as their parent, and returns the text of the resulting node.
template <class I>
std::wstring XmlOf(const ComPtr<I>& object) {
    const auto document = Create<IXMLDOMDocument>(CLSID_DOMDocument);
    std::wstring xml =
        Get(As<IXMLDOMNode>(Get(object, &I::SaveXml, document.Get(), document.Get())), &IXMLDOMNode::get_xml);
    // Removes line breaks and tabs but no spaces, so the expected text can be written as one line.
    std::erase_if(xml, [](wchar_t letter) { return letter < L' '; });  // the indentation
    return xml;
}

TEST(ModelObjects, WriteTheirTextsAsXml) {
    const auto product = Create<IProductModelDb>(deployment::kProductClass);
    // Nothing is set yet, and no empty Text, UserPictures or UserProperties element may appear.
    EXPECT_EQ(XmlOf(product), L"<Product/>");
    ASSERT_OK(product->put_ArticleNo(1031, B(L"1 & 2")));
    ASSERT_OK(product->put_Family(1031, B(L"Linea")));
    // 1031 is written as "de", while 3079 has no short name here and becomes "language-3079".
    ASSERT_OK(product->put_Family(3079, B(L"Austrian")));
    ASSERT_OK(product->AddUserPicture(B(L"C:\\plan.bmp"), 3));
    ASSERT_OK(As<IProductExtras>(product)->SetUserProperty(B(L"Colour.2"), 2057, B(L"Colour"), B(L"red")));
    // Accepted as a property but left out of the XML, as an element's name cannot contain a space.
    ASSERT_OK(As<IProductExtras>(product)->SetUserProperty(B(L"no name"), 2057, B(L"a"), B(L"b")));
    EXPECT_EQ(
        XmlOf(product),
        LR"(<Product><Text><de ArticleNo="1 &amp; 2" Family="Linea"/><language-3079 Family="Austrian"/></Text>)"
        LR"(<UserPictures><UserPicture PictureSource="C:\plan.bmp" Index="3"/></UserPictures>)"
        LR"(<UserProperties><Colour.2><en-gb DisplayName="Colour" Value="red"/></Colour.2></UserProperties></Product>)");

    // The attributes leave off the "Lamp" of the property names: LampName becomes Name, and
    // LampColor becomes Color.
    const auto lamp = Create<ILampDataModelDb>(deployment::kLampDataClass);
    ASSERT_OK(lamp->put_LampName(2057, B(L"T16")));
    ASSERT_OK(lamp->put_LampColor(2057, B(L"840")));
    EXPECT_EQ(XmlOf(lamp), LR"(<LampData><Text><en-gb Name="T16" Color="840"/></Text></LampData>)");
}

TEST(ModelObjects, AnswerScriptsByName) {
    const auto product = MakePlainProduct();
    ASSERT_OK(com::PutProperty(product.Get(), L"Manufacturer", com::Variant(L"Other")));
    // A script may pass a number as text; "12" is converted to the property's own type.
    ASSERT_OK(com::PutProperty(product.Get(), L"TimeStamp", com::Variant(L"12")));
    EXPECT_EQ(Get(product, &IProduct::get_Manufacturer), L"Other");
    EXPECT_EQ(Get(product, &IProductModel::get_TimeStamp), 12);
    com::Variant value;
    // Names are found whatever their case.
    ASSERT_OK(com::GetProperty(product.Get(), L"articleid", value));
    EXPECT_EQ(value.lVal, 4711);

    // A language without texts falls back for the display name only.
    com::Variant french = 1036;
    // These properties take the language as an argument, so they are read through Invoke itself,
    // with one positional argument and no named ones.
    DISPPARAMS arguments{&french, nullptr, 1, 0};
    for (const auto& [name, text] :
         {std::pair(L"DisplayName", L"A-4711 Downlight 0"), {L"ArticleName", L""}}) {
        DISPID id;
        ASSERT_OK(com::FindDispatchId(product.Get(), name, id));
        ASSERT_OK(product->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &arguments, value.Put(), nullptr,
                                  nullptr));
        EXPECT_STREQ(value.bstrVal, text);
    }

    const std::pair<const CLSID&, const wchar_t*> others[] = {
        {deployment::kDataItemClass, L"DataItemNumber2"},
        {deployment::kLightEmittingObjClass, L"LightEmittingObjValue15"},
        {deployment::kPhotometricObjClass, L"PhotometricValue1"},
        {deployment::kLampDataClass, L"NrLamps"},
        {deployment::kFilterObjClass, L"Name"}};
    // Puts 5 into one property of each remaining class and reads it back by name. The properties
    // need not be of one type, so the value is converted to a long before it is compared.
    for (const auto& [classId, name] : others) {
        const auto object = Create<IDispatch>(classId);
        ASSERT_OK(com::PutProperty(object.Get(), name, com::Variant(5)));
        ASSERT_OK(com::GetProperty(object.Get(), name, value));
        long number = 0;
        EXPECT_OK(com::Convert(value, number));
        EXPECT_EQ(number, 5) << name;
    }
}

}  // namespace
}  // namespace vantrel::test
