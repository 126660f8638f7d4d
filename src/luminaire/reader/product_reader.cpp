#include "luminaire/reader/product_reader.h"

#include "database/query_helper.h"
#include "luminaire/product_storage.h"
#include "luminaire/reader/relational_reader.h"
#include "storage/global_storage.h"

namespace vantrel {
namespace {

constexpr std::wstring_view kImageQuery = L"Get_ULD";

// `row` has the image query open.
ComPtr<IProductModelDb> ReadProductFromULDBlob(CReadQueryHelperBase& row, long articleId) {
    row.Execute({articleId});
    if (!row.NextRow()) throw com::Error(com::FromWin32(ERROR_NOT_FOUND));

    CGlobalStorage image;
    com::ThrowIfFailed(image.FromSafeArray(row.ReadValue()));
    ComPtr<IStorage> storage;
    com::ThrowIfFailed(image.GetStorage(storage));
    ComPtr<IProductModelDb> product;
    com::ThrowIfFailed(LoadProductFromStorage(storage.Get(), IID_PPV_ARGS(&product)));
    return product;
}

}  // namespace

HRESULT GetCatalogueLayout(CDatabaseBase& database, CatalogueLayout& layout) {
    return com::Guard([&] {
        layout = database.HasStoredQuery(kImageQuery) ? CatalogueLayout::kStoredImage
                                                      : CatalogueLayout::kRelational;
        return S_OK;
    });
}

HRESULT ReadProductFromDatabase(const ProductReadContext& context, long articleId, LANGID language,
                                ComPtr<IProductModelDb>& product) {
    return com::Guard([&] {
        // The query that tells the layout is the one that reads the image, so it is looked up once.
        CReadQueryHelperBase image(context.database);
        product = image.OpenStoredQueryIfAny(kImageQuery)
                      ? ReadProductFromULDBlob(image, articleId)
                      : ReadProductFromTables(context, articleId, language);
        return S_OK;
    });
}

}  // namespace vantrel
