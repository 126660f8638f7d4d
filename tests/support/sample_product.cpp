#include "support/sample_product.h"

#include <fmt/xchar.h>

#include "frame/deployment.h"
#include "frame/lamp_selection_data.h"
#include "frame/language_table.h"
#include "support/files.h"
#include "support/model_properties.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

// With words that trouble SQL, XML and code pages.
constexpr std::pair<LANGID, const wchar_t*> kLanguages[] = {
    {kGerman, L"Größe \"S\""}, {1049, L"Свет 光 <&>"}, {kBritishEnglish, L"O'Neil's 6\" 50%"}};

com::Variant ByteArray(std::string_view bytes) {
    return com::Variant::ByteArray({reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()});
}

ComPtr<IProductModelDb> Identified(const ComPtr<IProductModelDb>& product, const ProductOptions& options) {
    Require(product->put_Manufacturer(B(options.manufacturer)));
    Require(product->put_ArticleID(options.articleId));
    Require(product->put_TimeStamp(options.timeStamp));
    return product;
}

class Builder {
public:
    explicit Builder(int seed) : last_(1000 + seed * 2000) {}

    ComPtr<IProductModelDb> Product(bool withModel) {
        const auto product = Create<IProductModelDb>(deployment::kProductClass);
        VisitProductProperties(Filler(product));
        Require(As<IProductSource>(product)->put_SourceType(SOURCETYPE_FILE));
        Require(product->put_MountingTypes(1 | 4 | 2048));
        for (const long type : {1, 4, 2048}) {
            Require(product->put_MountingTypeValue1(type, Number()));
            Require(product->put_MountingTypeValue2(type, Number()));
        }
        for (const long index : {0, 1}) {
            Require(product->AddPicture(B(PictureFile()), PICTUREKIND_PHOTO + index));
            Require(product->AddUserPicture(B(PictureFile()), index));
        }
        SetUserProperties(As<IProductExtras>(product));
        if (withModel) Require(product->LoadModel(B(ModelFile())));
        Require(product->AddFilterController(FilterController().Get()));

        const auto first = DataItem();
        Require(first->put_DataItemNumber2(1));
        Require(first->AddLightEmittingObj(Light().Get()));
        Require(first->AddEmergencyLightEmittingObj(Light().Get()));
        Require(As<ISubDataItems>(first)->AddSubItem(DataItem().Get()));
        Require(product->AddDataItem(first.Get()));
        Require(product->AddDataItem(DataItem().Get()));
        return product;
    }

private:
    long Whole() { return ++last_; }
    double Number() { return Whole() + 0.5; }
    std::wstring Text(std::wstring_view words = L"Ж \"a\" 'b'") {
        return fmt::format(L"{} {}", words, Whole());
    }

    std::vector<double> Numbers() { return {Number(), Number(), Number()}; }

    template <class I>
    struct PropertyFiller {
        template <class Base, class Value>
        void operator()(const char*, auto, HRESULT (STDMETHODCALLTYPE Base::*put)(Value)) const {
            if constexpr (std::is_same_v<Value, BSTR>) {
                Require((object->*put)(B(values.Text())));
            } else if constexpr (std::is_same_v<Value, Vector3>) {
                Require((object->*put)({values.Number(), values.Number(), values.Number()}));
            } else {
                Require((object->*put)(static_cast<Value>(values.Number())));
            }
        }

        template <class Base>
        void operator()(const char*, auto, HRESULT (STDMETHODCALLTYPE Base::*put)(long, BSTR)) const {
            for (const auto& [language, words] : kLanguages)
                Require((object->*put)(language, B(values.Text(words))));
        }

        Builder& values;
        I* object;
    };

    template <class I>
    PropertyFiller<I> Filler(const ComPtr<I>& object) {
        return {*this, object.Get()};
    }

    std::wstring PictureFile() {
        const long number = Whole();
        return folder_.Write(fmt::format(L"picture {}.bmp", number), SolidBitmap(8, 6, number));
    }

    std::wstring ModelFile() { return folder_.Write(L"model", fmt::format("model {}", Whole())); }

    // A catalogue keeps one display name for each name and language, whichever object and index it came with.
    template <class I>
    void SetUserProperties(const ComPtr<I>& object) {
        for (const std::wstring key : {L"Colour.0", L"Colour.2", L"Weight"}) {
            for (const auto& [language, words] : kLanguages) {
                const std::wstring displayName = key.substr(0, key.find(L'.')) + L' ' + words;
                Require(object->SetUserProperty(B(key), language, B(displayName), B(Text(words))));
            }
        }
    }

    ComPtr<IFilterController> FilterController() {
        const auto filter = Create<IFilterObj>(deployment::kFilterObjClass);
        Require(filter->put_Name(B(Text())));
        const auto relation = Create<IFilterRelationObj>(deployment::kFilterRelationObjClass);
        Require(relation->put_Name(B(Text())));
        const auto controller = Create<IFilterController>(deployment::kFilterControllerClass);
        Require(controller->AddFilterObj(filter.Get()));
        Require(controller->AddFilterRelationObj(relation.Get()));
        return controller;
    }

    ComPtr<IDataItemModelDb> DataItem() {
        const auto item = Create<IDataItemModelDb>(deployment::kDataItemClass);
        VisitDataItemProperties(Filler(item));
        for (const long kind : {0, 2}) {
            Require(item->put_RotationRecord(kind, {1, Number(), Number(), Number(), Number()}));
        }
        SetUserProperties(item);
        Require(item->LoadModel(B(ModelFile())));
        Require(item->AddLightEmittingObj(Light().Get()));
        return item;
    }

    ComPtr<IPhotometricObjModel> Photometry() {
        const auto photometry = Create<IPhotometricObjModel>(deployment::kPhotometricObjClass);
        com::Variant file = ByteArray(SmallEulumdat("Sample", Whole()));
        Require(photometry->LoadFromVariant(&file));
        Require(photometry->put_PhotometricValue1(Number()));
        Require(photometry->put_PhotometricFileName(B(Text())));
        return photometry;
    }

    LampSelectionData Selection() { return {1, Text(), Whole(), Text(), Text(), Text(), Number(), Number()}; }

    ComPtr<ILightEmittingObjModelDb> Light() {
        const auto light = Create<ILightEmittingObjModelDb>(deployment::kLightEmittingObjClass);
        VisitLightProperties(Filler(light));
        Require(light->put_LightEmittingObjFlag1(1));
        Require(light->AddPhotometricObj(Photometry().Get()));
        Require(light->SetMaintenanceFactorAxis(3, Numbers().data()));
        for (const long kind : {0, 1, 2, 3})
            Require(light->SetMaintenanceFactorSeries(kind, 3, Numbers().data()));
        Require(light->put_LampSelectionRecords(LampSelectionsToVariant({{Selection(), Selection()}})));

        const auto first = Lamp(2, 90);
        Require(first->AttachPhotometricObj(Photometry().Get()));
        Require(light->AddLampData(first.Get()));
        Require(light->AddLampData(Lamp(3, 60).Get()));
        return light;
    }

    ComPtr<ILampDataModelDb> Lamp(long count, long colorRenderingIndex) {
        const auto lamp = Create<ILampDataModelDb>(deployment::kLampDataClass);
        VisitLampProperties(Filler(lamp));
        VisitLampDatabaseProperties(Filler(lamp));
        Require(lamp->put_NrLamps(count));
        Require(lamp->put_Flux(count * Number()));
        Require(lamp->put_ColorRenderingIndex(colorRenderingIndex));
        com::Variant picture = ByteArray(SolidBitmap(2, 2, Whole()));
        Require(lamp->SetPictureData(&picture));
        Require(lamp->SetLampMaintenanceAxis(3, Numbers().data()));
        Require(lamp->SetLampMaintenanceSeries1(3, Numbers().data()));
        Require(lamp->SetLampMaintenanceSeries2(3, Numbers().data()));
        constexpr long kWavelengths[] = {380, 555, 780};
        Require(lamp->SetSpectrumValues(3, kWavelengths, Numbers().data()));
        Require(As<ILampSpectrum>(lamp)->put_SpectrumName(B(Text())));
        return lamp;
    }

    long last_;
    ScratchFolder folder_;  // the objects read their files at once
};

}  // namespace

ComPtr<IProductModelDb> MakeFullProduct(const ProductOptions& options) {
    return Identified(Builder(options.seed).Product(options.productModel), options);
}

ComPtr<IProductModelDb> MakePlainProduct(const ProductOptions& options) {
    const auto light = Create<ILightEmittingObjModel>(deployment::kLightEmittingObjClass);
    com::Variant file = ByteArray(SmallEulumdat("Downlight", 300 + options.seed));
    Require(light->LoadFromVariant(&file));
    const auto item = Create<IDataItemModel>(deployment::kDataItemClass);
    Require(item->put_DataItemNumber2(1));
    Require(item->AddLightEmittingObj(light.Get()));

    const auto product = Create<IProductModelDb>(deployment::kProductClass);
    Require(product->put_ArticleNo(kBritishEnglish, B(fmt::format(L"A-{}", options.articleId))));
    Require(product->put_ArticleName(kBritishEnglish, B(fmt::format(L"Downlight {}", options.seed))));
    Require(product->AddDataItem(item.Get()));
    return Identified(product, options);
}

std::string SolidBitmap(int width, int height, COLORREF colour) {
    std::string row;
    for (int x = 0; x < width; ++x)
        row += {char(GetBValue(colour)), char(GetGValue(colour)), char(GetRValue(colour))};
    row.resize((row.size() + 3) / 4 * 4);

    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const DWORD pixels = row.size() * height;
    const BITMAPFILEHEADER file{0x4D42, kHeaders + pixels, 0, 0, kHeaders};
    const BITMAPINFOHEADER image{sizeof image, width, height, 1, 24, BI_RGB, pixels, 0, 0, 0, 0};
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&image), sizeof image);
    for (int y = 0; y < height; ++y) bytes += row;
    return bytes;
}

std::string SmallEulumdat(std::string_view name, int peakIntensity) {
    std::string lines = fmt::format(
        "Brellmark|1|1|1|0|4|30|Report|{}|BM-1|small.ldt|2026-03-02|100|0|50|80|0|0|0|0|0|100|90|1|0|"
        "1|1|LED|1000|3000 K|1B|10|0|0|0|0|0|0|0|0|0|0|0|0|30|60|90|{}|{}|{}|0|",
        name, peakIntensity, peakIntensity * 3 / 4, peakIntensity / 4);
    for (size_t at; (at = lines.find('|')) != lines.npos;) lines.replace(at, 1, "\r\n");
    return lines;
}

}  // namespace vantrel::test
