// The product of a relational catalogue: its own row, mounting types, pictures, user properties and texts.

#include <windows.h>

#include <shlwapi.h>

#include <fmt/xchar.h>

#include "com/path.h"
#include "frame/deployment.h"
#include "luminaire/file_names.h"
#include "luminaire/optional_step.h"
#include "luminaire/reader/columns.h"
#include "luminaire/reader/query_family.h"
#include "luminaire/reader/relational_reader.h"

namespace vantrel {
namespace {

using I = IProductModelDb;

constexpr QueryFamily kProduct{.name = L"Get_Product", .newestVersion = 3};

// Returns the name of the model file, if the row has one.
std::wstring ReadProductRow(CQueryHelperBase& row, int version, I& product, long language) {
    PutColumns(row, product, &I::put_Manufacturer, &I::put_TimeStamp);
    if (version == 1) PutTextColumns(row, product, language, &I::put_Family, &I::put_Assortment);
    PutColumns(row, product, &I::put_ProductNumber1, &I::put_ProductNumber2);
    row.Skip();
    if (version == 1) {
        PutTextColumns(row, product, language, &I::put_ArticleNo, &I::put_ArticleName, &I::put_OrderNo,
                       &I::put_Description);
    } else {
        PutColumns(row, product, &I::put_ProductValue1, &I::put_ProductString1);
    }
    return version >= 3 ? row.ReadString() : L"";
}

void ReadMountingTypes(const ProductReadContext& context, I& product, long articleId) {
    CReadQueryHelperBase rows(context.database);
    const int version = rows.OpenNewestVersion(L"Get_Product_MountingTypes", 2);
    rows.Execute({articleId});
    long mask = 0;
    while (rows.NextRow()) {
        const long type = rows.ReadLong();
        mask |= type;
        product.put_MountingTypeValue1(type, rows.ReadDouble());
        if (version >= 2) product.put_MountingTypeValue2(type, rows.ReadDouble());
    }
    product.put_MountingTypes(mask);
}

void ReadPictures(const ProductReadContext& context, I& product, long articleId) {
    for (CReadQueryHelperBase rows(context.database, L"Get_Product_Pictures", {articleId}); rows.NextRow();) {
        rows.Skip();
        const com::Bstr path(JoinPath(context.pictureFolder, rows.ReadString()));
        product.AddPicture(path.Get(), PICTUREKIND_PHOTO);
    }
}

void ReadUserPictures(const ProductReadContext& context, I& product, long articleId) {
    CReadQueryHelperBase rows(context.database, L"Get_Product_UserPictures", {articleId});
    while (rows.NextRow()) {
        const com::Bstr path(JoinPath(context.pictureFolder, rows.ReadString()));
        product.AddUserPicture(path.Get(), rows.ReadLong());
    }
}

void ReadProductTexts(const ProductReadContext& context, I& product, long articleId) {
    CReadQueryHelperBase rows(context.database);
    const int version = rows.OpenNewestVersion(L"Get_Product_Text", 2);
    rows.Execute({articleId});
    while (rows.NextRow()) {
        const long language = rows.ReadLong();
        PutTextColumns(rows, product, language, &I::put_ArticleNo, &I::put_ArticleName, &I::put_OrderNo,
                       &I::put_Description);
        if (version >= 2) PutTextColumns(rows, product, language, &I::put_AdvertisementText);
        PutTextColumns(rows, product, language, &I::put_Family, &I::put_Assortment);
    }
}

void LoadModel(const ProductReadContext& context, I& product, std::wstring name) {
    // A name that begins with a backslash is still meant to lie in the folder.
    if (!PathIsUNCW(name.c_str())) name.erase(0, name.find_first_not_of(L'\\'));
    if (name.empty()) return;
    const com::Bstr path(com::CombinePath(context.modelFolder, name));
    if (PathFileExistsW(path.Get())) product.LoadModel(path.Get());  // a luminaire can do without its model
}

}  // namespace

void ReadUserProperties(const ProductReadContext& context, std::wstring_view query, IUnknown& object,
                        long id) {
    constexpr long kNoIndex = -1;
    const auto product = com::TryAs<IProductExtras>(&object);
    const auto dataItem = com::TryAs<IDataItemModel>(&object);

    for (CReadQueryHelperBase rows(context.database, query, {id}); rows.NextRow();) {
        const std::wstring name = rows.ReadString();
        const long index = rows.ReadLong();
        const long language = rows.ReadLong();
        const com::Bstr displayName(rows.ReadString());
        const com::Bstr value(rows.ReadString());
        const com::Bstr key(index == kNoIndex ? name : fmt::format(L"{}.{}", name, index));
        if (product) {
            product->SetUserProperty(key.Get(), language, displayName.Get(), value.Get());
        } else if (dataItem) {
            dataItem->SetUserProperty(key.Get(), language, displayName.Get(), value.Get());
        }
    }
}

ComPtr<IProductModelDb> ReadProductFromTables(const ProductReadContext& context, long articleId,
                                              long language) {
    CReadQueryHelperBase row(context.database);
    const int version = kProduct.Execute(row, articleId, language);
    if (!row.NextRow()) throw com::Error(com::FromWin32(ERROR_NOT_FOUND));

    ComPtr<I> object;
    com::ThrowIfFailed(com::CreateInstance(deployment::kProductClass, object));
    I& product = *object.Get();
    product.put_ArticleID(articleId);
    product.put_ProductFlag(1);
    const std::wstring modelFile = ReadProductRow(row, version, product, language);

    ReadMountingTypes(context, product, articleId);
    Optionally([&] { ReadPictures(context, product, articleId); });
    Optionally([&] { ReadUserPictures(context, product, articleId); });
    Optionally([&] { ReadUserProperties(context, L"Get_Product_UserProperties", product, articleId); });
    Optionally([&] { ReadProductTexts(context, product, articleId); });
    ReadDataItems(context, product, articleId, language);
    LoadModel(context, product, modelFile);
    return object;
}

}  // namespace vantrel
