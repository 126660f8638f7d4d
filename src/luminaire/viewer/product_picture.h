#pragma once

#include "idl/luminaire_model.h"
#include "luminaire/viewer/picture.h"

namespace vantrel {

// What a tagULDViewType shows of the product; none when it shows nothing, or the product has no such picture.
// `width` lets the product choose among its photos.
Picture BuildProductPicture(IProductExtras& product, long viewType, long width);

}  // namespace vantrel
