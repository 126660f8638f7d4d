// The read of a relational catalogue, from the product down to its lamps. Each level reads its children while
// its own query is still open. A failure that ends the read is thrown as com::Error.
#pragma once

#include <string_view>

#include "luminaire/reader/product_reader.h"

namespace vantrel {

// The language is that of the texts in the rows of a query's first version.
ComPtr<IProductModelDb> ReadProductFromTables(const ProductReadContext& context, long articleId,
                                              long language);

// Each adds what it reads to the object with that id.
void ReadDataItems(const ProductReadContext& context, IProductModelDb& product, long articleId,
                   long language);
void ReadLightEmittingObjs(const ProductReadContext& context, IDataItemModelDb& dataItem, long dataItemId,
                           long language);
void ReadLampDatas(const ProductReadContext& context, ILightEmittingObjModelDb& light, long lightId,
                   long language);

// The object is a product or a data item.
void ReadUserProperties(const ProductReadContext& context, std::wstring_view query, IUnknown& object,
                        long id);

}  // namespace vantrel
