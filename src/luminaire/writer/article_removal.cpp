/*
 * Deletes one article from a catalogue in either of two layouts. In the relational one it goes
 * from the article down to its data items and their light-emitting objects, and deletes from the
 * lowest level up. With stored images, the search table's rows lead to the images, which are
 * deleted by id after those rows.
 */
#include "luminaire/writer/article_removal.h"

#include <set>

#include "luminaire/writer/stored_image.h"
#include "luminaire/writer/write_context.h"

namespace vantrel {
namespace {

void DeleteRows(const CDatabaseBase& database, std::initializer_list<std::wstring_view> tables,
                const Where& owner) {
    for (const std::wstring_view table : tables) {
        // Each table has its own check, so a missing one does not keep those after it from being
        // cleared.
        IfTableExists([&] { CWriteQueryHelperBase(database, table).DeleteRows(owner); });
    }
}

std::vector<long> FindIds(const CDatabaseBase& database, std::wstring_view table, const Where& owner) {
    // The ids are copied out so that callers can delete rows without a query still reading them. A
    // missing table gives an empty list, and the caller's loop does nothing.
    std::vector<long> ids;
    IfTableExists([&] {
        CWriteQueryHelperBase rows(database, table);
        rows.Open(owner);
        while (rows.NextRow()) ids.push_back(rows.ReadId());
    });
    return ids;
}

void RemoveLightEmittingObjRows(const CDatabaseBase& database, const Where& dataItem) {
    for (const long id : FindIds(database, L"LightEmittingObj", dataItem)) {
        DeleteRows(database,
                   {L"PossibleEquipment", L"PossibleLightEmittingObjMF", L"PossibleLampSelectionData"},
                   Where(L"LightEmittingObjID", id));
    }
    DeleteRows(database, {L"LightEmittingObj"}, dataItem);
}

void RemoveDataItemRows(const CDatabaseBase& database, const Where& article) {
    for (const long id : FindIds(database, L"DataItem", article)) {
        const Where dataItem(L"DataItemID", id);
        RemoveLightEmittingObjRows(database, dataItem);
        DeleteRows(database, {L"DataItemText", L"PossibleDataItemUserProperties", L"DataItemRotation"},
                   dataItem);
    }
    DeleteRows(database, {L"DataItem"}, article);
}

}  // namespace

// Rows go before those that they refer to, in case the catalogue enforces its relationships.
void RemoveProductRows(const CDatabaseBase& database, long articleId) {
    const Where article(L"ArticleID", articleId);
    RemoveDataItemRows(database, article);
    DeleteRows(database,
               {L"Picture", L"PossibleMountingTypes", L"ProductText", L"UserPicture",
                L"PossibleProductUserProperties"},
               article);
    // Product is not wrapped in IfTableExists like the tables before it: a relational catalogue
    // has to have it.
    CWriteQueryHelperBase(database, L"Product").DeleteRows(article);
}

void RemoveULDRows(const CDatabaseBase& database, long articleId) {
    // A set, because several rows may name the same image, which is then deleted once.
    std::set<long> imageIds;
    CWriteQueryHelperBase rows(database, kSearchDataTable);
    rows.Open(Where(rows.GetFieldName(kSearchDataArticleId), articleId));
    while (rows.NextRow()) {
        rows.Skip(kSearchDataImageId);
        // The id has to be read before Delete takes away the row that holds it.
        imageIds.insert(rows.ReadId());
        rows.Delete();
    }
    CWriteQueryHelperBase images(database, L"ULD");
    for (const long id : imageIds) images.DeleteRows(Where(L"ULDID", id));
}

}  // namespace vantrel
