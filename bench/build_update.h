#pragma once

#include <string>

#include "idl/luminaire_model.h"
#include "idl/vantrel.h"
#include "support/objects.h"

namespace vantrel::bench {

// An update file with the product under `count` article ids, and an operation for each.
inline void BuildUpdate(const ComPtr<IProductModelDb>& product, long count, const std::wstring& path) {
    const auto helper = test::Create<ISLDHelper>(CLSID_SLDHelper);
    for (long articleId = 1; articleId <= count; ++articleId) {
        test::Require(product->put_ArticleID(articleId));
        test::Require(helper->AddProduct(product.Get()));
        test::Require(helper->AddSLDOperation(articleId, SLDOP_ADD_IF_NEWER));
    }
    test::Require(helper->SaveFile(test::B(path)));
}

}  // namespace vantrel::bench
