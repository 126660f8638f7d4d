// A product's pictures: files in the picture folder, and rows that name them. A picture that cannot be stored
// is passed over; one whose file is there is recorded even if the product could not write it anew.
#pragma once

#include "luminaire/writer/data_item_tables.h"
#include "luminaire/writer/xml_element.h"

namespace vantrel {

void WritePictures(const WriteContext& context, IProductModel& product, const Article& article);
void WriteUserPictures(const WriteContext& context, IProductModel& product, const XmlElement& xml,
                       long articleId);

}  // namespace vantrel
