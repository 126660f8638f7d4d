/*
 * Turns a view type into a Picture of a product: its polar diagram, its photo or one of its user
 * pictures. The diagram is reached by walking from the product's first child to a light, from
 * there to a photometric object, and on to the PNG which that returns. A step that yields nothing
 * ends in an empty Picture instead of an error code.
 */
#include "luminaire/viewer/product_picture.h"

#include "com/variant_array.h"
#include "frame/host_settings.h"
#include "frame/resource_module.h"
#include "idl/vantrel.h"
#include "luminaire/object_model_walks.h"

namespace vantrel {
namespace {

// The light that stands for the whole product, or null.
ComPtr<ILightEmittingObjModel> FirstLight(IProductExtras& product) {
    ComPtr<IDataItemModel> item;
    if (!ProductChildIterator(&product).NextChild(item)) return nullptr;

    DataItemTreeIterator tree(item.Get());
    ComPtr<ILightEmittingObjModel> light;
    // An emergency light is taken only if the walk finds no other light.
    return tree.NextLightEmittingObj(light) || tree.NextEmergencyLightEmittingObj(light) ? light : nullptr;
}

// The light's own distribution, else that of the first lamp that has one, else null.
ComPtr<IPhotometricObj> DistributionOf(ILightEmittingObjModel& light) {
    ComPtr<IPhotometricObj> found;
    // Success with a null object counts as having no distribution, and the lamps are tried next.
    if (SUCCEEDED(light.get_PhotometricObj(&found)) && found) return found;

    LampDataIterator lamps(&light);
    for (ComPtr<ILampDataModel> lamp; lamps.NextLampData(lamp);) {
        if (SUCCEEDED(lamp->get_LampPhotometricObj(&found)) && found) return found;
    }
    return nullptr;
}

Picture Diagram(IProductExtras& product) {
    EnsureResourceModule(GetUILanguage());
    const auto light = FirstLight(product);
    if (!light) return {};

    const auto distribution = com::TryAs<IPhotometricObjModel>(DistributionOf(*light.Get()).Get());
    com::Variant file;
    com::Bytes bytes;
    if (!distribution || FAILED(distribution->GetDiagram(DIAGRAMFORMAT_PNG, DIAGRAMTYPE_POLAR, file.Put())) ||
        FAILED(com::VariantArrayToBytes(file, bytes))) {
        return {};
    }
    return Picture::FromFileBytes(bytes);
}

// Any first picture is better than none.
Picture Photo(IProductExtras& product, long width) {
    ComPtr<IPicture> photo;
    const bool hasPhoto = SUCCEEDED(product.GetPhoto(width, &photo)) && photo;
    // GetPicture is the fallback both when GetPhoto fails and when it succeeds without a photo.
    if (!hasPhoto && FAILED(product.GetPicture(0, &photo))) return {};
    return Picture::FromOlePicture(photo.Get());
}

Picture UserPicture(IProductExtras& product, long index) {
    ComPtr<IPicture> picture;
    // The index counts from 0: ULDVIEW_USERPICTURE itself asks for picture 0, and
    // ULDVIEW_USERPICTURE + 2 for picture 2, which needs a count of at least 3.
    if (index >= ProductChildIterator(&product).UserPictureCount() ||
        FAILED(product.GetUserPicture(index, &picture))) {
        return {};
    }
    return Picture::FromOlePicture(picture.Get());
}

}  // namespace

Picture BuildProductPicture(IProductExtras& product, long viewType, long width) {
    if (viewType == ULDVIEW_LVK) return Diagram(product);
    if (viewType == ULDVIEW_PICTURE) return Photo(product, width);
    if (viewType >= ULDVIEW_USERPICTURE) return UserPicture(product, viewType - ULDVIEW_USERPICTURE);
    return {};
}

}  // namespace vantrel
