// Copying all articles of a catalogue file into a manufacturer's own.

#include <vector>

#include "database/query_helper.h"
#include "frame/host_settings.h"
#include "frame/progress_dialog.h"
#include "frame/resource_ids.h"
#include "frame/resource_module.h"
#include "luminaire/reader/product_reader.h"
#include "luminaire/uld_creator.h"
#include "luminaire/writer/product_writer.h"

namespace vantrel {
namespace {

constexpr long kDefaultCountry = 0;

std::vector<long> ListArticles(const CDatabaseBase& database) {
    std::vector<long> ids;
    for (CReadQueryHelperBase rows(database, L"Search_ArticleID", {}); rows.NextRow();) {
        ids.push_back(rows.ReadLong());
    }
    return ids;
}

void ShowCopying(ProgressDialog& progress) {
    const HINSTANCE resources = EnsureResourceModule(GetUILanguage());
    // The copy does not depend on its dialog.
    progress.StartProgressDialog(LoadResourceString(resources, IDS_COPYING_ARTICLES), GetActiveWindow(), {},
                                 resources, IDA_COPYING_ARTICLES);
}

// An article of which the target has a newer version needs no copy, and so has not failed.
bool CopyArticle(long articleId, const ProductReadContext& source, const ProductWriteContext& target,
                 ProgressDialog& progress) {
    const LANGID language = LANGID(GetUILanguage());
    ComPtr<IProductModelDb> product;
    if (FAILED(ReadProductFromDatabase(source, articleId, language, product))) return false;

    if (com::Bstr name; progress.IsShown() && SUCCEEDED(product->get_DisplayName(language, name.Put()))) {
        progress.SetProgressLine(std::wstring(name.View()));
    }
    SaveStatus status{};
    return SUCCEEDED(SaveProductToDatabase(target, *product.Get(), status)) && status != SaveStatus::kFailed;
}

HRESULT CopyArticles(const std::vector<long>& articleIds, const ProductReadContext& source,
                     const ProductWriteContext& target, bool showProgress) {
    ProgressDialog progress;
    if (showProgress) ShowCopying(progress);

    HRESULT result = S_OK;
    for (size_t done = 0; done < articleIds.size(); ++done) {
        if (progress.IsShown() && !progress.UpdateProgress(done, articleIds.size())) break;
        if (!CopyArticle(articleIds[done], source, target, progress)) result = S_FALSE;
    }
    return result;
}

}  // namespace

STDMETHODIMP CULDCreator::CopyAllArticlesToDatabase(BSTR bstrManufacturer, BSTR bstrSourceDB,
                                                    long bShowProgress) {
    return com::Guard([&] {
        const LANGID language = LANGID(GetUILanguage());
        CDatabaseBase sourceDatabase;
        RETURN_IF_FAILED(sourceDatabase.OpebMDBFile(com::View(bstrSourceDB), language));
        CDatabaseBase targetDatabase;
        ProductWriteContext target{targetDatabase};
        RETURN_IF_FAILED(
            OpenManufacturerDatabaseForSave(target, com::View(bstrManufacturer), language, kDefaultCountry));
        const std::vector<long> articleIds = ListArticles(sourceDatabase);

        product_.Reset();
        dataItem_.Reset();
        lightEmittingObj_.Reset();
        lampData_.Reset();
        photometricObj_.Reset();

        // The files that the source names are looked for in the manufacturer's folders too.
        const ProductReadContext source{.database = sourceDatabase,
                                        .pictureFolder = target.pictureFolder,
                                        .photometryFolder = target.photometryFolder,
                                        .modelFolder = target.modelFolder};
        return CopyArticles(articleIds, source, target, bShowProgress != 0);
    });
}

}  // namespace vantrel
