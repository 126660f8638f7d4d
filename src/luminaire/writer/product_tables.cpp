/*
 * Writes one product into the catalogue's tables, with its model and picture files, and then hands
 * each data item on to WriteDataItem. WriteProduct reads the XML and the texts once and shares
 * them among the steps. The Article it fills carries the id, the manufacturer and the cleaned file
 * base name through them, and WriteProductRow adds whether the model was written. Failures in
 * texts, pictures and mounting types are passed over one by one; one in the product row ends the
 * whole write.
 */
#include "luminaire/writer/product_tables.h"

#include "frame/host_settings.h"
#include "luminaire/file_names.h"
#include "luminaire/object_model_walks.h"
#include "luminaire/writer/data_item_tables.h"
#include "luminaire/writer/model_file.h"
#include "luminaire/writer/model_values.h"
#include "luminaire/writer/picture_tables.h"
#include "luminaire/writer/shared_names.h"
#include "luminaire/writer/user_properties.h"

namespace vantrel {
namespace {

using I = IProductModel;
using Texts = ByLanguage<ProductTextRecord>;

void WriteProductRow(const WriteContext& context, I& product, const Texts& texts, Article& article) {
    const CDatabaseBase& database = context.database;
    // Both names are stored before the product row is begun, because the row holds their ids.
    const long familyId = WriteSharedName(database, L"Family", TextsOf(texts, &ProductTextRecord::family));
    const long assortmentId =
        WriteSharedName(database, L"Assortment", TextsOf(texts, &ProductTextRecord::assortment));

    CWriteQueryHelperBase(database, L"Product").AddIfMissing(Where(L"ArticleID", article.id), [&](Row& row) {
        // The order is fixed by the table: ArticleRows in the product writer reads the
        // manufacturer from column 1 and the time stamp from column 2, counted from 0.
        row.Set(article.id, article.manufacturer, ValueOf(product, &I::get_TimeStamp), familyId,
                assortmentId);
        SetProperties(row, product, &I::get_ProductNumber1, &I::get_ProductNumber2);
        row.Set(L"").MayEndHere();
        SetProperties(row, product, &I::get_ProductValue1, &I::get_ProductString1);
        const std::wstring model = article.fileBaseName + L".m4d";
        // WriteModelFile checks the name against the row's next column, so this call must stay
        // directly before the Set that fills it. Without a model file the column is left unset.
        article.modelWritten = WriteModelFile(context, product, model, row);
        if (article.modelWritten) row.Set(model);
    });
}

void WriteProductTexts(const CDatabaseBase& database, const Texts& texts, long articleId) {
    CWriteQueryHelperBase table(database, L"ProductText");
    for (const auto& [language, text] : texts) {
        // Each language is guarded by itself, so that one row that fails does not cost the others.
        Optionally([&] {
            table.AddIfMissing(Where(L"ArticleID", articleId).And(L"LangID", language), [&](Row& row) {
                row.Set(articleId, language, text.articleNo, text.articleName, text.orderNo,
                        text.description);
                row.MayEndHere().Set(text.advertisementText);
            });
        });
    }
}

void WriteMountingTypes(const CDatabaseBase& database, I& product, long articleId) {
    CWriteQueryHelperBase table(database, L"PossibleMountingTypes");
    ProductChildIterator types(&product);
    for (long type = 0; types.NextMountingType(type);) {
        // A type may come without its values.
        double first = 0;
        double second = 0;
        // Each value is read under its own guard. If the first getter fails and the second gives
        // 5, the row still gets 0 and 5.
        Optionally([&] { first = ValueOf(product, &I::get_MountingTypeValue1, type); });
        Optionally([&] { second = ValueOf(product, &I::get_MountingTypeValue2, type); });
        Optionally([&] {
            table.AddIfMissing(Where(L"ArticleID", articleId).And(L"MountingTypeID", type),
                               [&](Row& row) { row.Set(articleId, type, first).MayEndHere().Set(second); });
        });
    }
}

}  // namespace

void WriteProduct(const WriteContext& context, I& product) {
    const XmlElement xml = SaveObjectToXmlDom(product);
    // The low word is the LANGID, by which the text records are keyed.
    const Texts texts = ReadProductTextsFromXml(xml, LOWORD(GetUILanguage()));
    Article article{ValueOf(product, &I::get_ArticleID), ValueOf(product, &I::get_Manufacturer),
                    CleanFileName(ValueOf(product, &I::get_FileBaseName))};

    // Not guarded: an error here leaves WriteProduct, and Change::Finish then reports a failure
    // without committing. It also runs before the data items, which receive the article with
    // modelWritten already settled.
    WriteProductRow(context, product, texts, article);
    WriteProductTexts(context.database, texts, article.id);
    WritePictures(context, product, article);
    WriteMountingTypes(context.database, product, article.id);
    WriteUserPictures(context, product, xml, article.id);
    WriteUserPropertiesFromXml(context.database, kProductUserProperties, xml, article.id);

    ProductChildIterator children(&product);
    for (ComPtr<IDataItemModel> child; children.NextAnyChild(child);) {
        // Children that do not offer IDataItemModelDb are passed over.
        if (const auto item = com::TryAs<IDataItemModelDb>(child.Get())) {
            WriteDataItem(context, *item.Get(), article);
        }
    }
}

}  // namespace vantrel
