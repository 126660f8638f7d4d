// Stores products in a manufacturer's catalogue and removes them from it, in whichever layout it has.
//
// Each change is one transaction, which may lie inside the caller's: it happens whole or leaves the
// catalogue's rows as they were. No exception leaves these functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "database/column_width.h"
#include "database/database_base.h"
#include "idl/luminaire_model.h"

namespace vantrel {

// A catalogue and the folders of its files, for any number of changes.
struct ProductWriteContext {
    CDatabaseBase& database;
    std::wstring pictureFolder{};     // when empty, no pictures are stored
    std::wstring photometryFolder{};  // when empty, the DefaultPhotometryFolder
    std::wstring modelFolder{};       // when empty, no models are stored
};

// The numbers are those that ULDCreator's SaveToDatabase reports.
enum class SaveStatus : long { kAdded = 1, kReplaced = 2, kNewerIsPresent = 3, kFailed = 4 };

// Opens the manufacturer's registered catalogue, which loses its read-only attribute. A context without
// any folder gets the registered ones.
HRESULT OpenManufacturerDatabaseForSave(ProductWriteContext& context, std::wstring_view manufacturer,
                                        long language, long country) noexcept;

// The manufacturer of an article, as the catalogue keeps the name.
struct ArticleHolder {
    std::wstring manufacturer;
    ColumnWidth width;  // of the column that keeps it

    // What the catalogue would keep of another name: that is what compares with this one.
    std::wstring_view StoredForm(std::wstring_view name) const noexcept { return width.StoredForm(name); }
};

// The holder of the article that has the id, if there is one. The tables go by article id alone, while the
// user database holds articles of many manufacturers.
HRESULT FindArticleHolder(CDatabaseBase& database, long articleId,
                          std::optional<ArticleHolder>& holder) noexcept;

// Who may hold the article that a save replaces: the product's manufacturer, or whoever the caller has
// found to be entitled by a rule of its own.
enum class HolderCheck { kTheProductsManufacturer, kDoneByTheCaller };

// Stores the product in place of its older versions, unless the catalogue has a newer one. What the
// catalogue's version queries pass over goes by the latest time stamp of the article id's rows: when that is
// later, nothing changes and the status tells of a newer version; else it gives way as well, so that no
// article is stored twice over. A failure of the version checks or of the removal is returned. A failed write
// gives S_OK and shows in `status` alone; so does an article id that another manufacturer's article holds,
// unless `check` leaves that to the caller.
HRESULT SaveProductToDatabase(const ProductWriteContext& context, IProductModel& product, SaveStatus& status,
                              HolderCheck check = HolderCheck::kTheProductsManufacturer) noexcept;

// The same without the version checks: whatever the catalogue has under the product's article id gives way.
HRESULT ReplaceProductInDatabase(const ProductWriteContext& context, IProductModel& product,
                                 SaveStatus& status) noexcept;

// Rows that articles share stay, and so do all files. An article that is not there gives S_OK.
HRESULT RemoveProductFromDatabase(long articleId, const ProductWriteContext& context) noexcept;

}  // namespace vantrel
