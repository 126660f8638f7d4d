/*
 * Drives the update helper through its COM interfaces alone and compares its visible state, which
 * Summary puts in one line, with what is expected. Tests of refused calls begin with FilledHelper
 * and look for kFilled again, so that a half-done change shows. Products and operations are both
 * kept by article but apart from each other, and the checks change one to see the other stay.
 * Further tests go through a saved file, through collections that outlive their helper, and
 * through a script.
 */
#include "com/dual.h"
#include "com/object_safety.h"
#include "luminaire/update/update_test.h"
#include "support/error_log_reader.h"
#include "support/process.h"
#include "support/product_description.h"

namespace vantrel::test {
namespace {

using SldHelper = UpdateTest;

// Gets as far as being saved and then fails. It has to name the manufacturer that the filled
// helper holds, or AddProduct would refuse it with E_FAIL before calling Save.
class UnsavableProduct final
    : public com::Object<UnsavableProduct, com::Dual<IProduct>, com::Implements<IPersistStorage, IPersist>> {
public:
    explicit UnsavableProduct(long articleId) : articleId_(articleId) {}

    STDMETHODIMP get_Manufacturer(BSTR* name) override { return com::Return(L"Brellmark", name); }
    STDMETHODIMP put_Manufacturer(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_ArticleID(long* id) override { return com::Return(articleId_, id); }
    STDMETHODIMP put_ArticleID(long) override { return E_NOTIMPL; }

    STDMETHODIMP GetClassID(CLSID* id) override { return com::Return(IID_IProduct, id); }
    STDMETHODIMP IsDirty() override { return S_OK; }
    STDMETHODIMP InitNew(IStorage*) override { return E_NOTIMPL; }
    STDMETHODIMP Load(IStorage*) override { return E_NOTIMPL; }
    STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
    STDMETHODIMP HandsOffStorage() override { return S_OK; }
    STDMETHODIMP Save(IStorage*, BOOL) override { return STG_E_MEDIUMFULL; }

private:
    long articleId_;
};

TEST_F(SldHelper, StartsEmptyAndAnswersItsInterfaces) {
    const Helper helper = NewHelper();
    EXPECT_EQ(Summary(helper), L"|||");
    EXPECT_EQ(Get(helper, &ISLDHelper::get_SLDVersion), L"0.0.0.0");
    // Succeeds as no product was ever added; a helper that holds products answers
    // STG_E_FILENOTFOUND for an unknown article. No temporary file exists yet either.
    EXPECT_OK(helper->RemoveProduct(1));
    EXPECT_THAT(FilesIn(temp_), testing::IsEmpty());

    EXPECT_TRUE(com::TryAs<IObjectSafety>(helper.Get()));
    EXPECT_FALSE(com::TryAs<IPersistStream>(helper.Get()));
    EXPECT_EQ(Get(As<IPersist>(helper), &IPersist::GetClassID), CLSID_SLDHelper);
    EXPECT_HR(As<IPersistStorage>(helper)->IsDirty(), E_FAIL);
    EXPECT_HR(As<IPersistFile>(helper)->IsDirty(), S_FALSE);
}

TEST_F(SldHelper, HoldsOneProductForEachArticleOfOneManufacturer) {
    const Helper helper = FilledHelper();
    EXPECT_HR(helper->AddProduct(nullptr), E_INVALIDARG);
    EXPECT_HR(helper->AddProduct(helper.Get()), E_NOINTERFACE);
    EXPECT_HR(helper->AddProduct(MakePlainProduct({.manufacturer = L"Lumora"}).Get()), E_FAIL);
    EXPECT_HR(helper->put_Manufacturer(nullptr), E_INVALIDARG);
    // An empty description is accepted but changes nothing: Spring is still there below.
    EXPECT_OK(helper->put_Description(B(L"")));
    EXPECT_HR(helper->RemoveProduct(8), STG_E_FILENOTFOUND);
    EXPECT_EQ(Summary(helper), kFilled);

    // Manufacturers are compared without regard to case, and the name held stays BRELLMARK.
    EXPECT_OK(helper->AddProduct(MakePlainProduct({.manufacturer = L"brellMARK", .articleId = 9}).Get()));
    // The same article replaces the earlier product, although its time stamp, 50, is the older
    // one.
    EXPECT_OK(helper->AddProduct(Article(7, 50).Get()));
    EXPECT_EQ(Summary(helper), L"BRELLMARK|Spring|7@50 9@100 |7:2 8:3 ");
    EXPECT_OK(helper->RemoveProduct(7));
    EXPECT_EQ(Summary(helper), L"BRELLMARK|Spring|9@100 |7:2 8:3 ");

    // A name that is put is taken as it stands, and so matches no product's.
    EXPECT_OK(helper->put_Manufacturer(B(L"Brellmark")));
    EXPECT_HR(helper->AddProduct(Article(7).Get()), E_FAIL);

    // Clear takes products and operations but leaves both texts, and the temporary file stays
    // while the helper lives.
    EXPECT_OK(helper->Clear());
    EXPECT_EQ(Summary(helper), L"Brellmark|Spring||");
    EXPECT_THAT(FilesIn(temp_), testing::ElementsAre(testing::StartsWith(L"sld")));
}

TEST_F(SldHelper, HoldsOneOperationForEachArticle) {
    const Helper helper = FilledHelper();
    // An operation may name an article without a product, and one for an article already listed
    // changes its type in place. Removing an unknown one succeeds, unlike RemoveProduct.
    EXPECT_OK(helper->AddSLDOperation(9, SLDOP_ADD_ALWAYS));
    EXPECT_OK(helper->AddSLDOperation(7, SLDOP_ADD_IF_NEWER));
    EXPECT_OK(helper->RemoveSLDOperation(1));
    EXPECT_EQ(Summary(helper), L"BRELLMARK|Spring|7@100 |7:1 8:3 9:2 ");

    const auto operations = Operations(helper);
    ComPtr<IDispatch> product;
    // There are three answers: the product for an addition, S_FALSE with null for a removal, and
    // an error for an addition whose product is not held.
    EXPECT_OK(operations[0]->get_Product(&product));
    EXPECT_HR(operations[1]->get_Product(&product), S_FALSE);
    EXPECT_FALSE(product);
    EXPECT_HR(operations[2]->get_Product(&product), STG_E_FILENOTFOUND);

    EXPECT_OK(helper->RemoveSLDOperation(7));
    EXPECT_EQ(Summary(helper), L"BRELLMARK|Spring|7@100 |8:3 9:2 ");
}

TEST_F(SldHelper, ALuminaireFileComesBackWholeFromASavedUpdate) {
    const auto product = MakeFullProduct();
    const std::wstring luminaire = folder_ / L"full.uld";
    ASSERT_OK(As<IPersistFile>(product)->Save(luminaire.c_str(), FALSE));

    const Helper writer = NewHelper();
    const ErrorLogReader log;
    EXPECT_HR(writer->AddULDFile(nullptr), E_INVALIDARG);
    EXPECT_TRUE(FAILED(writer->AddULDFile(B(folder_ / L"missing.uld"))));
    EXPECT_THAT(log.Text(), testing::HasSubstr("Product::IPersistFile::Load failed"));
    ASSERT_OK(writer->AddULDFile(B(luminaire)));
    ASSERT_OK(writer->SaveFile(B(folder_ / L"full.sld")));

    // A second helper reads the file, so nothing can come from the writer's memory.
    const Helper reader = NewHelper();
    ASSERT_OK(reader->LoadFile(B(folder_ / L"full.sld")));
    EXPECT_EQ(Differences(Describe(product), Describe(Products(reader).at(0))), "");
}

TEST_F(SldHelper, AProductThatCannotBeSavedLeavesTheEarlierOne) {
    const Helper helper = FilledHelper();
    // Article 7 has an earlier product to lose; article 9 has none, and must not be left behind
    // half made.
    for (const long articleId : {7, 9}) {
        EXPECT_HR(helper->AddProduct(com::Make<UnsavableProduct>(articleId).Get()), STG_E_MEDIUMFULL);
        EXPECT_EQ(Summary(helper), kFilled);
    }
}

TEST_F(SldHelper, AFailedSaveLeavesTheEarlierFile) {
    const std::wstring path = folder_.Write(L"update.sld", "earlier");
    const Helper helper = FilledHelper();
    EXPECT_HR(helper->SaveFile(nullptr), E_INVALIDARG);
    EXPECT_HR(helper->SaveFile(B(folder_ / L"missing\\update.sld")), STG_E_PATHNOTFOUND);

    // Share mode 0 keeps others from opening or replacing the file, so the handle also has to be
    // closed before the content is read.
    com::Handle inUse(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(FAILED(helper->SaveFile(B(path))));
    inUse.Reset();
    EXPECT_EQ(ReadWholeFile(path), "earlier");
    EXPECT_THAT(FilesIn(folder_), testing::ElementsAre(L"update.sld"));

    // No failure on the way could harm it either: as its second name shows, it is never written to.
    const std::wstring secondName = folder_ / L"link";
    // Both names lead to one file, so writing in place would show through the link. If the link
    // still reads "earlier", the save has put a new file under the old name.
    ASSERT_TRUE(CreateHardLinkW(secondName.c_str(), path.c_str(), nullptr));
    EXPECT_OK(helper->SaveFile(B(path)));
    EXPECT_TRUE(ReadWholeFile(secondName) == "earlier");
}

TEST_F(SldHelper, WhatItHandedOutGoesOnWorkingWithoutIt) {
    {
        Helper helper = FilledHelper();
        const auto products = Get(helper, &ISLDHelper::get_Products);
        const auto operations = Get(helper, &ISLDHelper::get_SLDOperations);
        // The collections now have to keep alive whatever their items are made from, and the
        // module counts as in use until the block ends.
        helper = nullptr;

        EXPECT_TRUE(Items<IProduct>(products).at(0));
        EXPECT_TRUE(Get(Items<ISLDOperation>(operations).at(0), &ISLDOperation::get_Product));
        EXPECT_HR(CanVantrelUnload(), S_FALSE);
    }
    EXPECT_OK(CanVantrelUnload());
}

TEST_F(SldHelper, AScriptWalksProductsAndOperations) {
    const std::wstring path = folder_ / L"update.sld";
    ASSERT_OK(FilledHelper()->SaveFile(B(path)));
    // The script binds by name at run time. Its 1 is the type of SLDOP_ADD_IF_NEWER and comes back
    // in "9 1 0", where the last number is the status.
    EXPECT_EQ(RunVbScript(R"(
        Set update = CreateObject("Orrelo.SLDHelper")
        update.LoadFile WScript.Arguments(0)
        update.AddSLDOperation 9, 1
        For Each product In update.Products
            WScript.Echo update.Manufacturer & " " & product.ArticleID
        Next
        For Each operation In update.SLDOperations
            WScript.Echo operation.ArticleID & " " & operation.OperationType & " " & operation.Status
        Next
        Set operation = Nothing
        Set update = Nothing)",
                          {path}),
              "BRELLMARK 7\n7 2 0\n8 3 0\n9 1 0\n");
}

}  // namespace
}  // namespace vantrel::test
