#include "luminaire/update/apply_update.h"

#include <algorithm>

#include "com/text.h"
#include "luminaire/writer/model_values.h"
#include "registration/manufacturer_name.h"

namespace vantrel {
namespace {

bool IsSameManufacturer(std::wstring_view one, std::wstring_view other) {
    return com::EqualsIgnoreCase(NormalizeManufacturerName(one), NormalizeManufacturerName(other));
}

// Whether the name is one of the holder's. Its column may have cut the holder's name, and the catalogue
// cannot tell from what: the name holds the article when its column would keep the name, or any other
// spelling of the name's manufacturer, as the holder's. What a column keeps is compared as it is: a name cut
// to another manufacturer's alias is still not that manufacturer's.
bool Holds(const ArticleHolder& holder, std::wstring_view name) {
    const std::wstring_view kept = com::WithoutLeadSurrogateAtEnd(holder.manufacturer);
    const auto keepsAsHolders = [&](std::wstring_view spelling) {
        return com::EqualsIgnoreCase(kept, holder.StoredForm(spelling));
    };
    return IsSameManufacturer(kept, name) || keepsAsHolders(name) ||
           std::ranges::any_of(ManufacturerSpellings(NormalizeManufacturerName(name)), keepsAsHolders);
}

struct Target {
    const ProductWriteContext& catalogue;
    std::wstring_view owner;

    // Whether the id is free, or what it stands for is the manufacturer's or the owner's to give up. False
    // too when that cannot be found out.
    bool MayGiveUp(long articleId, std::wstring_view manufacturer) const {
        std::optional<ArticleHolder> holder;
        if (FAILED(FindArticleHolder(catalogue.database, articleId, holder))) return false;
        return !holder || Holds(*holder, manufacturer) || Holds(*holder, owner);
    }
};

tagSLDOperationStatus Remove(long articleId, std::wstring_view manufacturer, const Target& target) {
    const bool removed = target.MayGiveUp(articleId, manufacturer) &&
                         SUCCEEDED(RemoveProductFromDatabase(articleId, target.catalogue));
    return removed ? SLDOPSTAT_SUCCESS_REMOVED : SLDOPSTAT_FAILURE;
}

tagSLDOperationStatus Add(long type, IProductModel& product, const Target& target) {
    // Their results add nothing: every failure shows in the status.
    SaveStatus status = SaveStatus::kFailed;
    const auto mayGiveUp = [&] {
        return target.MayGiveUp(ValueOf(product, &IProduct::get_ArticleID),
                                ValueOf(product, &IProduct::get_Manufacturer));
    };
    if (type == SLDOP_ADD_IF_NEWER && mayGiveUp()) {
        // Either add asks who holds the article by the update's rule, not by the save's own.
        SaveProductToDatabase(target.catalogue, product, status, HolderCheck::kDoneByTheCaller);
    } else if (type == SLDOP_ADD_ALWAYS && mayGiveUp()) {
        ReplaceProductInDatabase(target.catalogue, product, status);
    }

    switch (status) {
        case SaveStatus::kAdded: return SLDOPSTAT_SUCCESS_ADDED;
        case SaveStatus::kReplaced: return SLDOPSTAT_SUCCESS_REPLACED;
        case SaveStatus::kNewerIsPresent: return SLDOPSTAT_SUCCESS_NOT_REPLACED;
        default: return SLDOPSTAT_FAILURE;
    }
}

void Apply(CSLDOperation& operation, const UpdateFile& update, const Target& target) {
    ComPtr<IProductModelDb> product;
    if (operation.Type() == SLDOP_REMOVE) {
        operation.SetStatus(
            Remove(operation.ArticleId(), update.Property(UpdateFile::kManufacturer), target));
    } else if (SUCCEEDED(operation.LoadProduct(IID_PPV_ARGS(&product)))) {
        operation.SetStatus(Add(operation.Type(), *product.Get(), target));
    }
}

}  // namespace

void ApplyUpdate(const UpdateFile& update, const ProductWriteContext& catalogue,
                 std::wstring_view catalogueOwner) noexcept {
    for (const auto& operation : *update.Operations()) {
        const HRESULT result = com::Guard([&] {
            Apply(*operation.Get(), update, {catalogue, catalogueOwner});
            return S_OK;
        });
        if (FAILED(result)) operation->SetStatus(SLDOPSTAT_FAILURE);
    }
}

}  // namespace vantrel
