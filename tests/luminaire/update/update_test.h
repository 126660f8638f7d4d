// What the tests of update files share.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/xchar.h>

#include "idl/vantrel.h"
#include "support/assertions.h"
#include "support/collections.h"
#include "support/files.h"
#include "support/objects.h"
#include "support/sample_product.h"

namespace vantrel::test {

using Helper = ComPtr<ISLDHelper2>;
using Numbers = std::vector<long>;

inline Helper NewHelper() {
    return Create<ISLDHelper2>(CLSID_SLDHelper);
}

inline std::vector<ComPtr<IProductModel>> Products(const Helper& helper) {
    return Items<IProductModel>(Get(helper, &ISLDHelper::get_Products));
}

inline std::vector<ComPtr<ISLDOperation2>> Operations(const Helper& helper) {
    return Items<ISLDOperation2>(Get(helper, &ISLDHelper::get_SLDOperations));
}

// All that a caller can see: "maker|description|products as article@time stamp|operations as article:type".
inline std::wstring Summary(const Helper& helper) {
    std::wstring text =
        Get(helper, &ISLDHelper::get_Manufacturer) + L'|' + Get(helper, &ISLDHelper::get_Description) + L'|';
    for (const auto& product : Products(helper)) {
        // An item can be null, when its storage held no product that could be loaded; it is shown
        // rather than passed over.
        text += product ? fmt::format(L"{}@{} ", Get(product, &IProduct::get_ArticleID),
                                      Get(product, &IProductModel::get_TimeStamp))
                        : L"null ";
    }
    text += L'|';
    for (const auto& operation : Operations(helper)) {
        text += fmt::format(L"{}:{} ", Get(operation, &ISLDOperation::get_ArticleID),
                            Get(operation, &ISLDOperation::get_OperationType));
    }
    return text;
}

// The manufacturer is left to MakePlainProduct, so that all articles made here go together in one
// helper.
inline ComPtr<IProductModelDb> Article(long articleId, long timeStamp = 100) {
    return MakePlainProduct({.articleId = articleId, .timeStamp = timeStamp});
}

// directory_iterator promises no order, so a comparison of several names would have to sort them.
inline std::vector<std::wstring> FilesIn(const ScratchFolder& folder) {
    std::vector<std::wstring> names;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(file.path().filename());
    }
    return names;
}

// Gives the process a temporary folder of its own, in which no test may leave anything.
class UpdateTest : public testing::Test {
protected:
    UpdateTest() {
        // GetTempPathW looks at TMP first, so setting it redirects the whole process. What is kept
        // for later is the resolved path, which is there even if TMP was not set.
        GetTempPathW(std::size(usualTemp_), usualTemp_);
        SetEnvironmentVariableW(L"TMP", temp_.Path().c_str());
    }

    ~UpdateTest() override {
        // The members are still alive here, so temp_ is checked before its own destructor runs.
        // The test body's helpers are gone by then, and their temporary files must be too.
        SetEnvironmentVariableW(L"TMP", usualTemp_);
        EXPECT_THAT(FilesIn(temp_), testing::IsEmpty());
    }

    // A helper with something to lose.
    static constexpr wchar_t kFilled[] = L"BRELLMARK|Spring|7@100 |7:2 8:3 ";
    // BRELLMARK in kFilled comes with product 7, as no manufacturer is put. Article 8 has an
    // operation and no product, which a removal does not need.
    static Helper FilledHelper() {
        const Helper helper = NewHelper();
        Require(helper->put_Description(B(L"Spring")));
        Require(helper->AddProduct(Article(7).Get()));
        Require(helper->AddSLDOperation(7, SLDOP_ADD_ALWAYS));
        Require(helper->AddSLDOperation(8, SLDOP_REMOVE));
        return helper;
    }

    const ScratchFolder folder_;
    const ScratchFolder temp_;

private:
    wchar_t usualTemp_[MAX_PATH + 1];
};

}  // namespace vantrel::test
