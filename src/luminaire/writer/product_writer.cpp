#include "luminaire/writer/product_writer.h"

#include "com/text.h"
#include "database/registrator_helper.h"
#include "database/transaction_helper.h"
#include "luminaire/reader/product_reader.h"
#include "luminaire/writer/article_removal.h"
#include "luminaire/writer/model_values.h"
#include "luminaire/writer/product_tables.h"
#include "luminaire/writer/stored_image.h"

namespace vantrel {
namespace {

bool HasStoredImages(CDatabaseBase& database) {
    CatalogueLayout layout{};
    com::ThrowIfFailed(GetCatalogueLayout(database, layout));
    return layout == CatalogueLayout::kStoredImage;
}

// The rows that tell who holds an article id, and in which version: "Product" in tables, the search rows in a
// stored image. Each of the two reads walks them once.
class ArticleRows {
public:
    ArticleRows(CDatabaseBase& database, bool storedImages, long articleId)
        : rows_(database, storedImages ? kSearchDataTable : L"Product"),
          manufacturerColumn_(storedImages ? kSearchDataManufacturer : 1L),
          timeStampColumn_(storedImages ? kSearchDataTimeStamp : 2L) {
        rows_.Open(Where(storedImages ? rows_.GetFieldName(kSearchDataArticleId) : L"ArticleID", articleId));
    }

    // That of the first row.
    std::optional<ArticleHolder> Holder() {
        if (!rows_.NextRow()) return std::nullopt;
        rows_.Skip(manufacturerColumn_);
        return ArticleHolder{rows_.ReadString(), rows_.GetColumnWidth(manufacturerColumn_)};
    }

    // The latest of them all. One that is not a whole number counts as 0, as in the list of a catalogue's
    // articles that an update is made from.
    std::optional<long> LatestTimeStamp() {
        std::optional<long> latest;
        while (rows_.NextRow()) {
            rows_.Skip(timeStampColumn_);
            const long timeStamp = rows_.ReadLong();
            if (!latest || timeStamp > *latest) latest = timeStamp;
        }
        return latest;
    }

private:
    CWriteQueryHelperBase rows_;
    long manufacturerColumn_;
    long timeStampColumn_;
};

std::optional<ArticleHolder> HolderOf(CDatabaseBase& database, bool storedImages, long articleId) {
    return ArticleRows(database, storedImages, articleId).Holder();
}

// One transaction on a catalogue, with the steps that depend on its layout. Without Commit, it is undone.
class Change {
public:
    explicit Change(const ProductWriteContext& context)
        : context_{context, files_}, storedImages_(HasStoredImages(context.database)) {
        com::ThrowIfFailed(transaction_.Begin(context.database));
    }

    std::optional<ArticleHolder> FindHolder(long articleId) const {
        return HolderOf(context_.database, storedImages_, articleId);
    }

    std::optional<long> FindLatestVersion(long articleId) const {
        return ArticleRows(context_.database, storedImages_, articleId).LatestTimeStamp();
    }

    bool IsIdHeldByAnother(IProductModel& product) const {
        const auto holder = FindHolder(ValueOf(product, &IProduct::get_ArticleID));
        return holder &&
               !com::EqualsIgnoreCase(holder->manufacturer,
                                      holder->StoredForm(ValueOf(product, &IProduct::get_Manufacturer)));
    }

    void Remove(long articleId) const {
        (storedImages_ ? RemoveULDRows : RemoveProductRows)(context_.database, articleId);
    }

    // Writes the product and commits all that was done.
    SaveStatus Finish(IProductModel& product, bool replacing) noexcept {
        const HRESULT result = com::Guard([&] {
            storedImages_ ? WriteULD(context_.database, product) : WriteProduct(context_, product);
            return Commit();
        });
        if (FAILED(result)) return SaveStatus::kFailed;
        return replacing ? SaveStatus::kReplaced : SaveStatus::kAdded;
    }

    HRESULT Commit() noexcept {
        RETURN_IF_FAILED(transaction_.Commit());
        files_.Commit();
        return S_OK;
    }

private:
    ReplacedFiles files_;
    WriteContext context_;
    bool storedImages_;
    CDatabaseTransactionHelper transaction_;
};

// The article ids that one of the catalogue's two version queries gives for the product.
std::vector<long> FindVersions(const CDatabaseBase& database, std::wstring_view query,
                               IProductModel& product) {
    CReadQueryHelperBase rows(
        database, query,
        {ValueOf(product, &IProduct::get_ArticleID), ValueOf(product, &IProduct::get_Manufacturer),
         ValueOf(product, &IProductModel::get_TimeStamp)});
    std::vector<long> ids;
    while (rows.NextRow()) ids.push_back(rows.ReadId());
    return ids;
}

}  // namespace

HRESULT OpenManufacturerDatabaseForSave(ProductWriteContext& context, std::wstring_view manufacturer,
                                        long language, long country) noexcept {
    return com::Guard([&] {
        CRegistratorHelper locator;
        RETURN_IF_FAILED(
            locator.OpenDatabaseForWriting(manufacturer, country, language, false, context.database));
        if (context.pictureFolder.empty() && context.photometryFolder.empty() &&
            context.modelFolder.empty()) {
            context.pictureFolder = locator.GetPicturePath(country);
            context.photometryFolder = locator.GetLVKPath(country);
            context.modelFolder = locator.GetMacroPath(country);
        }
        return S_OK;
    });
}

HRESULT FindArticleHolder(CDatabaseBase& database, long articleId,
                          std::optional<ArticleHolder>& holder) noexcept {
    return com::Guard([&] {
        holder = HolderOf(database, HasStoredImages(database), articleId);
        return S_OK;
    });
}

HRESULT SaveProductToDatabase(const ProductWriteContext& context, IProductModel& product, SaveStatus& status,
                              HolderCheck check) noexcept {
    status = SaveStatus::kFailed;
    return com::Guard([&] {
        Change change(context);
        // Asked before the version queries, which are the catalogue's: one that takes the name as a pattern,
        // or passes it over, would give the other manufacturer's article for a version of this one.
        if (check == HolderCheck::kTheProductsManufacturer && change.IsIdHeldByAnother(product)) return S_OK;
        if (!FindVersions(context.database, L"Find_Newer_ArticleID", product).empty()) {
            status = SaveStatus::kNewerIsPresent;
            return S_OK;
        }
        const std::vector<long> older = FindVersions(context.database, L"Find_Older_ArticleID", product);
        for (const long id : older) change.Remove(id);
        // Whatever the catalogue's queries passed over (an equal time stamp, a name that they match
        // otherwise) is this manufacturer's article, or the caller's to replace, as asked above. A later
        // version stays, and what was removed above comes back, as the change is not committed. Any other
        // gives way, as the article would otherwise be stored twice over.
        const long articleId = ValueOf(product, &IProduct::get_ArticleID);
        const std::optional<long> left = change.FindLatestVersion(articleId);
        if (left && *left > ValueOf(product, &IProductModel::get_TimeStamp)) {
            status = SaveStatus::kNewerIsPresent;
            return S_OK;
        }
        if (left) change.Remove(articleId);
        status = change.Finish(product, left || !older.empty());
        return S_OK;
    });
}

HRESULT ReplaceProductInDatabase(const ProductWriteContext& context, IProductModel& product,
                                 SaveStatus& status) noexcept {
    status = SaveStatus::kFailed;
    return com::Guard([&] {
        Change change(context);
        const long articleId = ValueOf(product, &IProduct::get_ArticleID);
        const bool present = change.FindHolder(articleId).has_value();
        change.Remove(articleId);
        status = change.Finish(product, present);
        return S_OK;
    });
}

HRESULT RemoveProductFromDatabase(long articleId, const ProductWriteContext& context) noexcept {
    return com::Guard([&] {
        Change change(context);
        change.Remove(articleId);
        return change.Commit();
    });
}

}  // namespace vantrel
