#include "com/text.h"
#include "com/variant_array.h"
#include "storage/global_storage.h"
#include "support/ado_calls.h"
#include "support/assertions.h"
#include "support/catalogue.h"
#include "support/objects.h"
#include "support/product_description.h"
#include "support/registered_manufacturer.h"
#include "support/sample_product.h"
#include "support/scoped_registry.h"

namespace vantrel::test {
namespace {

constexpr HRESULT kNotFound = HRESULT_FROM_WIN32(ERROR_NOT_FOUND);

com::Bytes ImageOf(const ComPtr<IProductModelDb>& product) {
    com::Bytes bytes;
    Require(com::VariantArrayToBytes(Get(product, &IProductModel::SaveToVariant), bytes));
    return bytes;
}

void Store(const Catalogue& catalogue, long articleId, const jet::Value& image) {
    catalogue.Insert(L"ULD", {{articleId, image}});
    catalogue.Insert(L"[_SearchData]", {{articleId, articleId, articleId}});
}

class StoredImage : public testing::Test {
protected:
    HRESULT Read(long articleId, long country = 0) {
        return creator_->CreateFromDatabase(B(maker_.Name()), articleId, 2057, country, &product_);
    }

    const RegisteredManufacturer maker_{L"Corvella"};
    const Catalogue catalogue_{Catalogue::Kind::kImage, maker_.DatabasePath()};
    const ComPtr<IULDCreator4> creator_ = Create<IULDCreator4>(CLSID_ULDCreator);
    ComPtr<IDispatch> product_;
};

TEST_F(StoredImage, ComesBackWholeFromTheCountrysCatalogueAndBecomesTheCurrentProduct) {
    const auto full = MakeFullProduct(), plain = MakePlainProduct();
    ASSERT_OK(As<IProductSource>(full)->put_SourceType(SOURCETYPE_IES));
    ASSERT_OK(As<IProductSource>(plain)->put_SourceType(SOURCETYPE_NONE));
    Store(catalogue_, 1, ImageOf(full));
    maker_.AddCountry(49);
    Store(Catalogue(Catalogue::Kind::kImage, maker_.DatabasePath(49)), 1, ImageOf(plain));
    catalogue_.SetReadOnly(true);

    ASSERT_OK(Read(1, 33));
    EXPECT_EQ(Differences(Describe(full), Describe(product_)), "");
    EXPECT_TRUE(GetFileAttributesW(catalogue_.Path().c_str()) & FILE_ATTRIBUTE_READONLY);

    ASSERT_OK(Read(1, 49));
    ASSERT_OK(As<IProductSource>(plain)->put_SourceType(SOURCETYPE_DATABASE));
    EXPECT_EQ(Differences(Describe(plain), Describe(product_)), "");

    ASSERT_OK(creator_->CreateFromDatabase(B(maker_.Name()), 1, 2057, 0, nullptr));
    EXPECT_EQ(Get(creator_, &IULDCreator::get_Product), product_);
    EXPECT_TRUE(DeleteFileW(maker_.DatabasePath(49).c_str())) << "the catalogue is still open";
}

TEST_F(StoredImage, AMissingOrDamagedOneGivesNoProductAndChangesNothing) {
    const com::Bytes image = ImageOf(MakePlainProduct());
    Store(catalogue_, 1, image);
    Store(catalogue_, 2, {});
    Store(catalogue_, 3, com::Bytes(image.begin(), image.begin() + 600));
    Store(catalogue_, 4, com::Bytes(2000, 'x'));
    const auto before = catalogue_.Dump();

    ASSERT_OK(Read(1));
    ComPtr<IDispatch> other;
    EXPECT_HR(creator_->CreateFromDatabase(B(L"Nobody"), 1, 2057, 0, &other),
              HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
    EXPECT_OK(creator_->get_Product(&other));

    EXPECT_HR(Read(9), kNotFound);
    EXPECT_HR(creator_->get_Product(&other), E_FAIL);
    EXPECT_HR(Read(2), E_INVALIDARG);
    for (const long damaged : {3, 4}) {
        EXPECT_TRUE(FAILED(Read(damaged))) << damaged;
        EXPECT_FALSE(product_);
    }
    EXPECT_EQ(catalogue_.Dump(), before);
}

TEST_F(StoredImage, OnlyTheProductClassIsFedItsBytes) {
    constexpr CLSID kOther = {0x5D1B7C52, 0x3E0A, 0x4F69, {0x9B, 0x27, 0x61, 0xC4, 0x8E, 0x0D, 0xA3, 0x75}};
    CGlobalStorage image;
    ASSERT_OK(image.Assign(ImageOf(MakePlainProduct())));
    {
        ComPtr<IStorage> storage;
        ASSERT_OK(image.GetStorage(storage));
        ASSERT_OK(WriteClassStg(storage.Get(), kOther));
        ASSERT_OK(storage->Commit(STGC_DEFAULT));
    }
    Store(catalogue_, 1, image.ToBytes());

    // An attempt to create the class would give REGDB_E_CLASSNOTREG.
    EXPECT_HR(Read(1), E_NOINTERFACE);

    const ScopedRegistryKey key(HKEY_CLASSES_ROOT, L"CLSID\\" + com::GuidText(kOther));
    ASSERT_OK(CoTreatAsClass(kOther, IID_IUnknown));
    EXPECT_HR(Read(1), E_NOINTERFACE);
    ASSERT_OK(CoTreatAsClass(kOther, deployment::kProductClass));
    ASSERT_OK(Read(1));
    EXPECT_EQ(Get(As<IProduct>(product_), &IProduct::get_ArticleID), 4711);
}

TEST_F(StoredImage, AFailedLookUpOfItsQueryIsNotTakenForARelationalCatalogue) {
    Store(catalogue_, 1, ImageOf(MakePlainProduct()));
    const auto before = catalogue_.Dump();
    AdoCalls calls;
    calls.Fail(L"Procedures.Item Get_ULD", 1, E_ACCESSDENIED);
    EXPECT_HR(Read(1), E_ACCESSDENIED);

    // Nor when an article is saved, which would look for the tables of the other layout.
    ASSERT_OK(creator_->put_Product(MakeFullProduct().Get()));
    calls.Fail(L"Procedures.Item Get_ULD", 1, E_ACCESSDENIED);
    long status = 0;
    EXPECT_HR(creator_->SaveToDatabase(B(maker_.Name()), 2057, 0, &status), E_ACCESSDENIED);
    EXPECT_NE(calls.FailedCall(), L"");
    EXPECT_EQ(catalogue_.Dump(), before);
}

}  // namespace
}  // namespace vantrel::test
