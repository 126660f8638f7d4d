#include "luminaire/writer/stored_image.h"

#include "frame/host_settings.h"
#include "frame/language_table.h"
#include "luminaire/object_model_walks.h"
#include "luminaire/optional_step.h"
#include "luminaire/writer/model_values.h"
#include "luminaire/writer/object_texts.h"

namespace vantrel {
namespace {

using I = IProductModel;

// The lamps by which a product can be found. Emergency lighting does not count.
std::vector<ComPtr<ILampDataModel>> SearchableLamps(I& product) {
    std::vector<ComPtr<ILampDataModel>> found;
    ProductChildIterator items(&product);
    for (ComPtr<IDataItemModel> item; items.NextChild(item);) {
        DataItemTreeIterator lights(item.Get());
        for (ComPtr<ILightEmittingObjModel> light; lights.NextLightEmittingObj(light);) {
            LampDataIterator lamps(light.Get());
            for (ComPtr<ILampDataModel> lamp; lamps.NextLampData(lamp);) found.push_back(lamp);
        }
    }
    return found;
}

// The name of the last lamp that has one in the language.
std::wstring LampSearchText(const std::vector<ComPtr<ILampDataModel>>& lamps, LANGID language) {
    for (auto lamp = lamps.rbegin(); lamp != lamps.rend(); ++lamp) {
        com::Bstr name;
        if (SUCCEEDED((*lamp)->get_LampName(language, name.Put())) && !name.View().empty()) {
            return std::wstring(name.View());
        }
    }
    return {};
}

void WriteSearchData(const CDatabaseBase& database, I& product, long imageId) {
    // The image holds the texts in any case, but cannot be found or removed without a row.
    ByLanguage<ProductTextRecord> texts;
    Optionally(
        [&] { texts = ReadProductTextsFromXml(SaveObjectToXmlDom(product), LOWORD(GetUILanguage())); });
    if (texts.empty()) texts[kBritishEnglish] = {};

    const auto lamps = SearchableLamps(product);
    const CWriteQueryHelperBase table(database, kSearchDataTable);
    for (const auto& [language, text] : texts) {
        table.AddNewRow([&](Row& row) {
            row.Set(imageId, ValueOf(product, &I::get_ArticleID), language);
            SetProperties(row, product, &I::get_TimeStamp, &I::get_Manufacturer);
            row.MayEndHere();  // the rest is only searched by
            row.Set(text.articleNo, text.articleName, text.orderNo, text.assortment, text.family,
                    LampSearchText(lamps, language));
            SetProperties(row, product, &I::get_ProductNumber1, &I::get_MountingTypes,
                          &I::get_ProductNumber2);
        });
    }
}

bool HoldsBytes(const VARIANT& value) {
    size_t count = 0;
    return value.vt == (VT_ARRAY | VT_UI1) && value.parray &&
           SUCCEEDED(com::CountElements(value.parray, count)) && count > 0;
}

}  // namespace

void WriteULD(const CDatabaseBase& database, I& product) {
    const com::Variant image = ValueOf(product, &I::SaveToVariant);
    if (!HoldsBytes(image)) throw com::Error(com::FromWin32(ERROR_NO_DATA));
    const long imageId = CWriteQueryHelperBase(database, L"ULD").AddNewRow([&](Row& row) { row.Set(image); });
    WriteSearchData(database, product, imageId);
}

}  // namespace vantrel
