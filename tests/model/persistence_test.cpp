// A product's stored form, by every road that it travels.

#include <set>

#include "com/variant_array.h"
#include "frame/deployment.h"
#include "support/assertions.h"
#include "support/files.h"
#include "support/objects.h"
#include "support/product_description.h"
#include "support/sample_product.h"

namespace vantrel::test {
namespace {

ComPtr<IProductModel> NewProduct() {
    return Create<IProductModel>(deployment::kProductClass);
}

template <class I>
com::Bytes StoredForm(const ComPtr<I>& product) {
    // SaveToVariant packs the product into a byte array; unpacked, it gives plain bytes that the
    // tests can compare with ==.
    com::Bytes bytes;
    Require(com::VariantArrayToBytes(Get(product, &IProductModel::SaveToVariant), bytes));
    return bytes;
}

template <class I>
HRESULT Load(const ComPtr<I>& product, const com::Bytes& bytes) {
    com::Variant array = com::Variant::ByteArray(bytes);
    return product->LoadFromVariant(&array);
}

// The round trips of the whole project are only as strong as this.
TEST(FullProduct, HasEveryPropertySetAndTellsThemApart) {
    const Description description = Describe(MakeFullProduct());
    const std::set<std::string> mayRepeat = {
        "Kind",    "SourceType",         "DataItemNumber2", "LightEmittingObjFlag1", "LampUpdateFlags",
        "NrLamps", "ColorRenderingIndex"};
    std::set<std::string> values;
    for (const auto& [path, value] : description) {
        EXPECT_THAT(value, testing::Not(testing::AnyOf("", "0", "0 0 0", "missing"))) << path;
        // The property's name is what follows the last dot: "Item[0].DataItemNumber2" gives
        // "DataItemNumber2". Without a dot, rfind gives npos, npos + 1 is 0, and the whole path is
        // looked up.
        if (mayRepeat.contains(path.substr(path.rfind('.') + 1))) continue;
        // insert().second is false for a value seen before. Two properties with equal values could
        // be swapped by a load without any difference showing.
        EXPECT_TRUE(values.insert(value).second) << path;
    }
    EXPECT_THAT(description.at("Item[0].EmergencyLight[0].Lamp[1].LampName[1049]"),
                testing::StartsWith("Свет 光 <&>"));
    EXPECT_THAT(description.at("UserProperty[Colour.2][de]"), testing::StartsWith("Colour Größe \"S\" = "));

    // Tests the comparison itself: the ignored pattern hides the erased InSubItem but not the new
    // ArticleID, and ignoring ArticleID still leaves the erased entry to report.
    Description changed = description;
    changed["ArticleID"] = "1";
    changed.erase("Item[0].Light[0].InSubItem");
    EXPECT_EQ(Differences(description, changed, {"*SubItem*"}),
              "ArticleID: expected \"4711\", found \"1\"\n");
    EXPECT_NE(Differences(description, changed, {"ArticleID"}), "");
}

TEST(StoredForm, KeepsEverythingAndIsByteStable) {
    const auto original = MakeFullProduct();
    const com::Bytes bytes = StoredForm(original);

    // Nothing of what it held before is left.
    const auto copy = MakeFullProduct({.articleId = 1, .seed = 1});
    // The copy starts with another article ID and seed, so a property that Load skipped would keep
    // a foreign value and show up below.
    ASSERT_OK(Load(copy, bytes));
    EXPECT_EQ(Differences(Describe(original), Describe(copy)), "");
    EXPECT_TRUE(StoredForm(copy) == bytes);
    // Items must point back to the product they were loaded into. Both sides are turned into
    // IUnknown because COM guarantees one pointer per object only for that interface.
    const auto item = Get(As<IProductExtras>(copy), &IProductExtras::GetChild, 1);
    EXPECT_EQ(As<IUnknown>(Get(item, &IDataItemModel::get_ParentProduct)), As<IUnknown>(copy));
}

TEST(StoredForm, IsTheFileAndTheDraggedStorage) {
    const auto original = MakePlainProduct();
    const com::Bytes bytes = StoredForm(original);
    const ScratchFolder folder;
    const std::wstring path = folder / L"Свет.uld";
    ASSERT_OK(As<IPersistFile>(original)->Save(path.c_str(), FALSE));
    EXPECT_TRUE(ReadWholeFile(path) == std::string(bytes.begin(), bytes.end()));
    // GetClassFile is how COM finds the class for a path, so the saved file has to lead to the
    // product class.
    CLSID classId;
    ASSERT_OK(GetClassFile(path.c_str(), &classId));
    EXPECT_EQ(classId, deployment::kProductClass);

    const auto fromFile = NewProduct();
    ASSERT_OK(As<IPersistFile>(fromFile)->Load(path.c_str(), STGM_SHARE_DENY_WRITE));
    EXPECT_TRUE(StoredForm(fromFile) == bytes);

    const auto data = As<IDataObject>(original);
    FORMATETC format{};
    ASSERT_OK(Get(data, &IDataObject::EnumFormatEtc, DATADIR_GET)->Next(1, &format, nullptr));
    EXPECT_EQ(format.cfFormat, RegisterClipboardFormatW(L"UnifiedLuminaireData"));
    STGMEDIUM medium;
    ASSERT_OK(data->GetData(&format, &medium));
    ComPtr<IProductModel> dropped;
    // OleLoad creates the object from the class recorded in the storage and then loads it. The
    // comparison follows the release of the medium, so the product has to stand without it.
    EXPECT_OK(OleLoad(medium.pstg, __uuidof(IProductModel), nullptr, &dropped));
    ReleaseStgMedium(&medium);
    EXPECT_TRUE(dropped && StoredForm(dropped) == bytes);

    format.tymed = TYMED_HGLOBAL;
    EXPECT_HR(data->GetData(&format, &medium), DV_E_TYMED);
}

TEST(StoredForm, DamageIsRefusedAndChangesNothing) {
    const com::Bytes sound = StoredForm(MakePlainProduct());
    const auto product = MakePlainProduct({.articleId = 2});
    const com::Bytes before = StoredForm(product);

    const std::wstring_view name = L"Downlight";
    const auto inContents =
        std::ranges::search(sound, std::span(reinterpret_cast<const BYTE*>(name.data()), 2 * name.size()));
    ASSERT_FALSE(inContents.empty());
    com::Bytes flipped = sound;
    // The first byte of the UTF-16 name is 0x44, 'D'; flipping its lowest bit gives 0x45, 'E'. The
    // text stays well formed, so the change must be noticed by other means than an unreadable
    // string.
    flipped[inContents.begin() - sound.begin()] ^= 1;
    EXPECT_HR(Load(product, flipped), STG_E_DOCFILECORRUPT);

    for (const auto end : {sound.begin(), sound.begin() + 8, sound.begin() + 512, inContents.begin()}) {
        EXPECT_TRUE(FAILED(Load(product, {sound.begin(), end}))) << end - sound.begin();
    }
    com::Variant text = L"no bytes";
    EXPECT_HR(product->LoadFromVariant(&text), DISP_E_BADVARTYPE);

    const ScratchFolder folder;
    const auto file = As<IPersistFile>(product);
    EXPECT_HR(file->Load((folder / L"missing.uld").c_str(), STGM_READ), com::FromWin32(ERROR_FILE_NOT_FOUND));
    EXPECT_HR(file->Load(folder.Write(L"text.uld", "Dear Sir").c_str(), STGM_READ),
              com::FromWin32(ERROR_INVALID_DATA));
    // Checked once after all the refusals above, so any of them that had altered the product would
    // show here.
    EXPECT_TRUE(StoredForm(product) == before);
}

}  // namespace
}  // namespace vantrel::test
