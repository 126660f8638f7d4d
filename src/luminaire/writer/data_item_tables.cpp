/*
 * Writes one data item as rows in several tables, tied together by the id that its DataItem row is
 * given. That row therefore comes first, and the texts, user properties, lights and rotations that
 * follow carry its id. Texts and user properties are taken from the item's XML form, while the
 * main row and the rotations are read from its properties. Columns are filled by position, so the
 * order of the values matters.
 */
#include "luminaire/writer/data_item_tables.h"

#include <fmt/xchar.h>

#include "frame/host_settings.h"
#include "luminaire/object_model_walks.h"
#include "luminaire/writer/light_tables.h"
#include "luminaire/writer/model_file.h"
#include "luminaire/writer/model_values.h"
#include "luminaire/writer/object_texts.h"
#include "luminaire/writer/user_properties.h"

namespace vantrel {
namespace {

using I = IDataItemModelDb;

long WriteDataItemRow(const WriteContext& context, I& item, const Article& article, long fileNumber) {
    return CWriteQueryHelperBase(context.database, L"DataItem").AddNewRow([&](Row& row) {
        row.Set(article.id);
        SetProperties(row, item, &I::get_DataItemNumber1, &I::get_DataItemVector1, &I::get_DataItemVector2,
                      &I::get_DataItemVector3, &I::get_DataItemNumber2, &I::get_DataItemNumber3);
        const std::wstring model = fmt::format(L"{}_{}.m3d", article.fileBaseName, fileNumber);
        const bool withModel = !article.modelWritten && WriteModelFile(context, item, model, row);
        // Without a model the column is still passed over, since otherwise the values after it
        // would each land one column too early. WriteModelFile is not even called when the
        // product's own model has been written.
        withModel ? row.Set(model) : row.Skip();
        row.MayEndHere();
        SetProperties(row, item, &I::get_DataItemNumber4, &I::get_DataItemNumber5, &I::get_DataItemVector4,
                      &I::get_DataItemVector5, &I::get_DataItemVector6, &I::get_DataItemString1);
    });
}

void WriteDataItemTexts(const CDatabaseBase& database, const ByLanguage<DataItemTextRecord>& texts, long id) {
    CWriteQueryHelperBase table(database, L"DataItemText");
    for (const auto& [language, text] : texts) {
        // Each language is an optional step of its own, so that one text does not depend on
        // another.
        Optionally([&] {
            table.AddIfMissing(
                Where(L"DataItemID", id).And(L"LangID", language),
                {id, language, text.articleNo, text.articleName, text.orderNo, text.description});
        });
    }
}

void WriteDataItemRotation(const CDatabaseBase& database, I& item, long id) {
    const CWriteQueryHelperBase table(database, L"DataItemRotation");
    for (const long kind : {0, 1, 2}) {
        Optionally([&] {
            const auto [present, a, b, c, d] = ValueOf(item, &I::get_RotationRecord, kind);
            // A kind that is not present gets no row, so an item has between none and three rows
            // here.
            if (present) table.Add({id, kind, a, b, c, d});
        });
    }
}

void WriteLights(const WriteContext& context, I& item, const LightOwner& owner) {
    ComPtr<ILightEmittingObjModel> child;
    // `child` is shared: the loops below set it and this reads it. A light without the
    // ILightEmittingObjModelDb interface is passed over.
    const auto write = [&](bool emergency) {
        if (const auto light = com::TryAs<ILightEmittingObjModelDb>(child.Get())) {
            WriteLightEmittingObj(context, *light.Get(), owner, emergency);
        }
    };
    DataItemTreeIterator tree(&item);
    while (tree.NextLightEmittingObj(child)) write(false);
    while (tree.NextEmergencyLightEmittingObj(child)) write(true);
}

}  // namespace

void WriteDataItem(const WriteContext& context, I& item, const Article& article) {
    const XmlElement xml = SaveObjectToXmlDom(item);
    // This number goes into two names. With 2, the file base name "lamp" gives the model
    // "lamp_2.m3d", and manufacturer "M" with article 17 gives its lights the owner name "M_17_2".
    const long fileNumber = ValueOf(item, &I::get_DataItemFileNumber);
    const long id = WriteDataItemRow(context, item, article, fileNumber);
    WriteDataItemTexts(context.database, ReadDataItemTextsFromXml(xml, LOWORD(GetUILanguage())), id);
    WriteUserPropertiesFromXml(context.database, kDataItemUserProperties, xml, id);
    WriteLights(context, item, {id, fmt::format(L"{}_{}_{}", article.manufacturer, article.id, fileNumber)});
    WriteDataItemRotation(context.database, item, id);
}

}  // namespace vantrel
