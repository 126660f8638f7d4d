// The data items of a relational catalogue, with their texts, models and rotations.

#include <windows.h>

#include <shlwapi.h>

#include "frame/deployment.h"
#include "luminaire/file_names.h"
#include "luminaire/optional_step.h"
#include "luminaire/reader/columns.h"
#include "luminaire/reader/query_family.h"
#include "luminaire/reader/relational_reader.h"

namespace vantrel {
namespace {

using I = IDataItemModelDb;

constexpr QueryFamily kDataItems{.name = L"Get_Product_DataItems", .newestVersion = 4};

// The columns after the id. Returns the name of the model file.
std::wstring ReadDataItemRow(CQueryHelperBase& row, int version, I& dataItem, long language) {
    PutColumns(row, dataItem, &I::put_DataItemNumber1, &I::put_DataItemVector1, &I::put_DataItemVector2,
               &I::put_DataItemVector3, &I::put_DataItemNumber2, &I::put_DataItemNumber3);
    std::wstring modelFile = row.ReadString();
    if (version == 1) {
        PutTextColumns(row, dataItem, language, &I::put_ArticleNo, &I::put_ArticleName, &I::put_Description);
    }
    if (version >= 2) PutColumns(row, dataItem, &I::put_DataItemNumber4, &I::put_DataItemNumber5);
    if (version >= 3) {
        PutColumns(row, dataItem, &I::put_DataItemVector4, &I::put_DataItemVector5, &I::put_DataItemVector6);
    }
    if (version >= 4) PutColumns(row, dataItem, &I::put_DataItemString1);
    return modelFile;
}

void ReadDataItemTexts(const ProductReadContext& context, I& dataItem, long id) {
    CReadQueryHelperBase rows(context.database);
    const int version = rows.OpenNewestVersion(L"Get_DataItem_Text", 2);
    rows.Execute({id});
    while (rows.NextRow()) {
        const long language = rows.ReadLong();
        PutTextColumns(rows, dataItem, language, &I::put_ArticleNo, &I::put_ArticleName, &I::put_OrderNo,
                       &I::put_Description);
        if (version >= 2) PutTextColumns(rows, dataItem, language, &I::put_AdvertisementText);
    }
}

void ReadDataItemRotation(const ProductReadContext& context, I& dataItem, long id) {
    constexpr long kLastKind = 2;
    for (CReadQueryHelperBase rows(context.database, L"Get_DataItem_Rotation", {id}); rows.NextRow();) {
        const long kind = rows.ReadLong();
        if (kind < 0 || kind > kLastKind) continue;
        dataItem.put_RotationRecord(
            kind, {1, rows.ReadDouble(), rows.ReadDouble(), rows.ReadDouble(), rows.ReadDouble()});
    }
}

void LoadModel(const ProductReadContext& context, I& dataItem, const std::wstring& name) {
    if (name.empty() || context.modelFolder.empty()) return;
    const com::Bstr path(JoinPath(context.modelFolder, name));
    if (PathFileExistsW(path.Get())) dataItem.LoadModel(path.Get());  // it can do without its model
}

}  // namespace

void ReadDataItems(const ProductReadContext& context, IProductModelDb& product, long articleId,
                   long language) {
    CReadQueryHelperBase rows(context.database);
    const int version = kDataItems.Execute(rows, articleId, language);
    while (rows.NextRow()) {
        ComPtr<I> object;
        com::ThrowIfFailed(com::CreateInstance(deployment::kDataItemClass, object));
        I& dataItem = *object.Get();
        const long id = rows.ReadLong();
        dataItem.put_DataItemID(id);
        const std::wstring modelFile = ReadDataItemRow(rows, version, dataItem, language);

        Optionally([&] { ReadUserProperties(context, L"Get_DataItem_UserProperties", dataItem, id); });
        Optionally([&] { ReadDataItemTexts(context, dataItem, id); });
        ReadLightEmittingObjs(context, dataItem, id, language);
        LoadModel(context, dataItem, modelFile);
        Optionally([&] { ReadDataItemRotation(context, dataItem, id); });
        product.AddDataItem(&dataItem);
    }
}

}  // namespace vantrel
