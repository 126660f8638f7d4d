// What the tests of ULDCreator's loading and sending share.
#pragma once

#include "idl/luminaire_model.h"
#include "idl/vantrel.h"
#include "support/assertions.h"
#include "support/files.h"
#include "support/objects.h"
#include "support/sample_product.h"

namespace vantrel::test {

class CreatorTest : public testing::Test {
protected:
    static constexpr long kNoProduct = -1;

    // Makes a new product the current one.
    ComPtr<IProductModelDb> Hold(long articleId) const {
        const auto product = MakePlainProduct({.articleId = articleId});
        Require(creator_->put_Product(product.Get()));
        return product;
    }

    long HeldArticle() const {
        ComPtr<IDispatch> product;
        if (FAILED(creator_->get_Product(&product))) return kNoProduct;
        return Get(As<IProduct>(product), &IProduct::get_ArticleID);
    }

    const ScratchFolder folder_;
    const ComPtr<IULDCreator4> creator_ = Create<IULDCreator4>(CLSID_ULDCreator);
};

}  // namespace vantrel::test
