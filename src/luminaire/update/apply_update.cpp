#include "luminaire/update/apply_update.h"

namespace vantrel {
namespace {

tagSLDOperationStatus Remove(long articleId, const ProductWriteContext& catalogue) noexcept {
    const HRESULT result = RemoveProductFromDatabase(articleId, catalogue);
    return SUCCEEDED(result) ? SLDOPSTAT_SUCCESS_REMOVED : SLDOPSTAT_FAILURE;
}

tagSLDOperationStatus Add(long type, IProductModel& product, const ProductWriteContext& catalogue) noexcept {
    if (type != SLDOP_ADD_IF_NEWER && type != SLDOP_ADD_ALWAYS) return SLDOPSTAT_FAILURE;
    const auto store = type == SLDOP_ADD_ALWAYS ? ReplaceProductInDatabase : SaveProductToDatabase;
    SaveStatus status = SaveStatus::kFailed;
    if (FAILED(store(catalogue, product, status))) return SLDOPSTAT_FAILURE;

    switch (status) {
        case SaveStatus::kAdded: return SLDOPSTAT_SUCCESS_ADDED;
        case SaveStatus::kReplaced: return SLDOPSTAT_SUCCESS_REPLACED;
        case SaveStatus::kNewerIsPresent: return SLDOPSTAT_SUCCESS_NOT_REPLACED;
        default: return SLDOPSTAT_FAILURE;
    }
}

}  // namespace

void ApplyUpdate(const UpdateFile& update, const ProductWriteContext& catalogue) noexcept {
    for (const auto& operation : *update.Operations()) {
        ComPtr<IProductModelDb> product;
        if (operation->Type() == SLDOP_REMOVE) {
            operation->SetStatus(Remove(operation->ArticleId(), catalogue));
        } else if (SUCCEEDED(operation->LoadProduct(IID_PPV_ARGS(&product)))) {
            operation->SetStatus(Add(operation->Type(), *product.Get(), catalogue));
        }
    }
}

}  // namespace vantrel
