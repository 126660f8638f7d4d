// A data item in a relational catalogue. Its sub-items get no rows: their light-emitting objects become its
// own.
#pragma once

#include "luminaire/writer/write_context.h"

namespace vantrel {

// What a data item needs to know of the article to which it belongs.
struct Article {
    long id;
    std::wstring manufacturer;
    std::wstring fileBaseName;  // fit for a file name
    bool modelWritten = false;  // the product's own model makes those of its data items needless
};

void WriteDataItem(const WriteContext& context, IDataItemModelDb& item, const Article& article);

}  // namespace vantrel
