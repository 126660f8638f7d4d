// A catalogue that the writer has open, and the parts of a plain product.
#pragma once

#include "frame/language_table.h"
#include "luminaire/reader/product_reader.h"
#include "luminaire/writer/product_writer.h"
#include "support/assertions.h"
#include "support/catalogue.h"
#include "support/objects.h"
#include "support/product_description.h"
#include "support/sample_product.h"

namespace vantrel::test {

using Kind = Catalogue::Kind;
using Product = ComPtr<IProductModelDb>;

// Its three folders are "pictures", "lvk" and "models" in `folder`.
class OpenCatalogue : public Catalogue {
public:
    // The Catalogue base and the members are complete before this body runs, so the context's
    // paths are already there and the database can be opened at Path().
    explicit OpenCatalogue(Kind kind = Kind::kRelational) : Catalogue(kind) {
        CreateDirectoryW(context.pictureFolder.c_str(), nullptr);
        CreateDirectoryW(context.modelFolder.c_str(), nullptr);
        Require(database.OpebMDBFile(Path(), kBritishEnglish));
    }

    SaveStatus Save(const Product& product) const {
        SaveStatus status{};
        Require(SaveProductToDatabase(context, *product.Get(), status));
        return status;
    }

    Product ReadProduct(long articleId) {
        Product product;
        Require(ReadProductFromDatabase(
            {database, context.pictureFolder, context.photometryFolder, context.modelFolder}, articleId,
            kBritishEnglish, product));
        return product;
    }

    Description Read(long articleId) { return Describe(ReadProduct(articleId)); }

    // Fetches whole rows and counts them. The table's name goes into the SQL as it stands, so one
    // that needs brackets has to bring them.
    size_t Count(std::wstring_view table) const {
        return Rows(L"SELECT * FROM " + std::wstring(table)).size();
    }

    // The order of these members matters: the context is built from the folder and the database,
    // which have to come before it. On destruction the database goes before the folder and the
    // Catalogue base.
    const ScratchFolder folder;
    CDatabaseBase database;
    ProductWriteContext context{database, folder / L"pictures", folder / L"lvk", folder / L"models"};
};

// The first data item. LightOf and LampOf build on it, so LampOf gives the first lamp of the first
// light of this item.
inline ComPtr<IDataItemModelDb> ItemOf(const Product& product) {
    return As<IDataItemModelDb>(Get(As<IProductExtras>(product), &IProductExtras::GetChild, 0));
}

inline ComPtr<ILightEmittingObjModelDb> LightOf(const Product& product) {
    return As<ILightEmittingObjModelDb>(Get(ItemOf(product), &IDataItemModel::GetLightEmittingObj, 0));
}

inline ComPtr<ILampDataModelDb> LampOf(const Product& product) {
    return As<ILampDataModelDb>(Get(LightOf(product), &ILightEmittingObjModel::GetLampData, 0));
}

}  // namespace vantrel::test
