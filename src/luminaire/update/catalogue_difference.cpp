#include "luminaire/update/catalogue_difference.h"

#include <map>

#include "database/query_helper.h"

namespace vantrel {
namespace {

// Time stamps by article id.
std::map<long, long> ListArticles(const CDatabaseBase& database) {
    CReadQueryHelperBase query(database);
    query.CreateSQLQuery(L"SELECT ArticleID, TimeStamp FROM Product");
    query.Execute();

    std::map<long, long> articles;
    while (query.NextRow()) {
        const long articleId = query.ReadId();
        articles[articleId] = query.ReadId();
    }
    return articles;
}

HRESULT FetchProduct(UpdateFile& update, long articleId, const ProductReadContext& catalogue) noexcept {
    return com::Guard([&] {
        ComPtr<IProductModelDb> product;
        RETURN_IF_FAILED(ReadProductFromDatabase(catalogue, articleId, 0, product));
        return update.AddProduct(*product.Get());
    });
}

}  // namespace

void AddDifference(UpdateFile& update, const CDatabaseBase& older, const ProductReadContext& newer) {
    const auto before = ListArticles(older);
    const auto after = ListArticles(newer.database);

    for (const auto& [articleId, timeStamp] : after) {
        const auto earlier = before.find(articleId);
        if (earlier == before.end()) {
            update.AppendOperation(articleId, SLDOP_ADD_ALWAYS);
        } else if (timeStamp > earlier->second) {
            update.AppendOperation(articleId, SLDOP_ADD_IF_NEWER);
        }
    }
    for (const auto& [articleId, timeStamp] : before) {
        if (!after.contains(articleId)) update.AppendOperation(articleId, SLDOP_REMOVE);
    }

    for (const auto& operation : *update.Operations()) {
        const bool adds = operation->Type() == SLDOP_ADD_IF_NEWER || operation->Type() == SLDOP_ADD_ALWAYS;
        // An operation that is left without its product does nothing when it is applied.
        if (adds) FetchProduct(update, operation->ArticleId(), newer);
    }
}

void AddArticles(UpdateFile& update, std::span<const long> articleIds, const ProductReadContext& catalogue) {
    for (const long articleId : articleIds) {
        if (FAILED(FetchProduct(update, articleId, catalogue))) continue;
        update.AppendOperation(articleId, SLDOP_ADD_IF_NEWER);
    }
}

}  // namespace vantrel
