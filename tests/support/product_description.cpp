#include "support/product_description.h"

#include <shlwapi.h>

#include <algorithm>
#include <set>

#include <fmt/ranges.h>

#include "com/text.h"
#include "com/variant_array.h"
#include "frame/lamp_selection_data.h"
#include "frame/language_table.h"
#include "idl/xml_dom.h"
#include "support/files.h"
#include "support/model_properties.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

std::string Show(long number) {
    return std::to_string(number);
}
std::string Show(double number) {
    return fmt::format("{}", number);
}
std::string Show(std::wstring_view text) {
    return com::ToNarrow(text, CP_UTF8);
}
std::string Show(const Vector3& v) {
    return fmt::format("{} {} {}", v.x, v.y, v.z);
}

template <class T>
std::string Show(const com::TaskMemory<T*>& values, long count) {
    return fmt::format("{}", fmt::join(values.Get(), values.Get() + count, " "));
}

std::string Digest(std::string_view bytes) {
    return fmt::format("{} bytes, {:08x}", bytes.size(), std::hash<std::string_view>()(bytes));
}

std::string Digest(const com::Variant& array) {
    com::Bytes bytes;
    Require(com::VariantArrayToBytes(array, bytes));
    return Digest(std::string(bytes.begin(), bytes.end()));
}

std::wstring FileName(const std::wstring& path) {
    return PathFindFileNameW(path.c_str());
}

std::vector<ComPtr<IXMLDOMElement>> ChildrenOf(const ComPtr<IXMLDOMElement>& parent) {
    std::vector<ComPtr<IXMLDOMElement>> children;
    if (!parent) return children;
    for (auto node = Get(parent, &IXMLDOMNode::get_firstChild); node;) {
        children.push_back(As<IXMLDOMElement>(node));
        node = Get(children.back(), &IXMLDOMNode::get_nextSibling);
    }
    return children;
}

std::string NameOf(const ComPtr<IXMLDOMElement>& element) {
    return Show(Get(element, &IXMLDOMNode::get_nodeName));
}

std::wstring Attribute(const ComPtr<IXMLDOMElement>& element, const wchar_t* name) {
    const com::Variant value = Get(element, &IXMLDOMElement::getAttribute, B(name));
    return std::wstring(value.vt == VT_BSTR ? com::View(value.bstrVal) : L"");
}

// The elements in one group of the object's XML.
template <class I>
std::vector<ComPtr<IXMLDOMElement>> XmlGroup(const ComPtr<I>& object, std::string_view group) {
    CLSID documentClass;
    Require(CLSIDFromProgID(L"Microsoft.XMLDOM", &documentClass));
    const auto document = Create<IXMLDOMDocument>(documentClass);
    for (const auto& child :
         ChildrenOf(As<IXMLDOMElement>(Get(object, &I::SaveXml, document.Get(), document.Get())))) {
        if (NameOf(child) == group) return ChildrenOf(child);
    }
    return {};
}

// Writes the lines below one path.
class Describer {
public:
    Describer(Description& lines, const ScratchFolder& folder, std::string prefix = "")
        : lines_(lines), folder_(folder), prefix_(std::move(prefix)) {}

    void Product(const ComPtr<IProductModelDb>& product) {
        VisitProductProperties(Reader(product));
        Add("SourceType", Show(Get(As<IProductSource>(product), &IProductSource::get_SourceType)));
        for (long type = 1; type <= 2048; type *= 2) {
            if (!(Get(product, &IProductModel::get_MountingTypes) & type)) continue;
            Add(At("MountingTypeValue1", type),
                Show(Get(product, &IProductModel::get_MountingTypeValue1, type)));
            Add(At("MountingTypeValue2", type),
                Show(Get(product, &IProductModel::get_MountingTypeValue2, type)));
        }
        Pictures(product);
        ModelAndUserProperties(product);
        for (long i = 0; i < Get(product, &IProductModel::get_FilterControllerCount); ++i) {
            Below(At("Filters", i)).Filters(Get(product, &IProductModel::GetFilterController, i));
        }
        const auto extras = As<IProductExtras>(product);
        for (long i = 0; i < Get(extras, &IProductExtras::get_ChildCount); ++i) {
            Below(At("Item", i)).Item(As<IDataItemModelDb>(Get(extras, &IProductExtras::GetChild, i)));
        }
    }

    void Item(const ComPtr<IDataItemModelDb>& item) {
        LightCounts counts;
        ItemOrSubItem(item, *this, counts);
    }

    void Light(const ComPtr<ILightEmittingObjModelDb>& light) {
        using I = ILightEmittingObjModelDb;
        VisitLightProperties(Reader(light));
        Add("LampUpdateFlags", Show(Get(light, &I::get_LampUpdateFlags)));
        Photometry(light, &I::get_PhotometricObj);
        Numbers("MaintenanceFactorAxis", light, &I::MaintenanceFactorAxis);
        for (const long kind : {0, 1, 2, 3}) {
            Numbers(At("MaintenanceFactorSeries", kind), light, &I::MaintenanceFactorSeries, kind);
        }
        std::vector<LampSelectionData> records;
        Require(LampSelectionsFromVariant(Get(light, &I::get_LampSelectionRecords), records));
        for (long i = 0; const LampSelectionData& r : records) {
            Add(At("Selection", i++), fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", r.marker, Show(r.lampType),
                                                  r.designationType, Show(r.manufacturer), Show(r.socketType),
                                                  Show(r.controlGearType), r.power, r.voltage));
        }
        for (long i = 0; i < Get(light, &I::get_LampDataCount); ++i) {
            Below(At("Lamp", i)).Lamp(As<ILampDataModelDb>(Get(light, &I::GetLampData, i)));
        }
    }

    void Lamp(const ComPtr<ILampDataModelDb>& lamp) {
        using I = ILampDataModelDb;
        VisitLampProperties(Reader(lamp));
        Describer database = Below("LampDatabase");
        VisitLampDatabaseProperties(database.Reader(lamp));
        database.Add("Picture", Digest(Get(lamp, &I::GetPictureData)));
        Photometry(lamp, &I::get_LampPhotometricObj);
        Numbers("LampMaintenanceAxis", lamp, &I::LampMaintenanceAxis);
        Numbers("LampMaintenanceSeries1", lamp, &I::LampMaintenanceSeries1);
        Numbers("LampMaintenanceSeries2", lamp, &I::LampMaintenanceSeries2);

        long count = 0;
        com::TaskMemory<long*> wavelengths;
        com::TaskMemory<double*> values;
        Require(lamp->SpectrumValues(&count, wavelengths.Put(), values.Put()));
        if (count > 0) Add("Spectrum", Show(wavelengths, count) + ": " + Show(values, count));
        Add("SpectrumName", Show(Get(As<ILampSpectrum>(lamp), &ILampSpectrum::get_SpectrumName)));
    }

private:
    struct LightCounts {
        long normal = 0;
        long emergency = 0;
    };

    template <class I>
    struct PropertyReader {
        template <class Base, class Value>
        void operator()(const char* name, HRESULT (STDMETHODCALLTYPE Base::*get)(Value*), auto) const {
            out.Add(name, Show(Get(object, get)));
        }

        template <class Base>
        void operator()(const char* name, HRESULT (STDMETHODCALLTYPE Base::*get)(long, BSTR*), auto) const {
            const auto read = [&](long language) {
                const std::wstring text = Get(object, get, language);
                if (!text.empty()) out.Add(At(name, language), Show(text));
            };
            read(LANG_NEUTRAL);
            for (const Language& language : LanguageTable()) read(language.id);
        }

        Describer& out;
        const ComPtr<I>& object;
    };

    template <class I>
    PropertyReader<I> Reader(const ComPtr<I>& object) {
        return {*this, object};
    }

    static std::string At(std::string_view name, const auto& key) { return fmt::format("{}[{}]", name, key); }
    Describer Below(const std::string& name) const { return {lines_, folder_, prefix_ + name + '.'}; }
    void Add(const std::string& name, std::string value) { lines_[prefix_ + name] = std::move(value); }

    // What `save` writes to the path that it is given.
    std::string SavedFile(auto save) {
        const std::wstring path = folder_ / L"file";
        return SUCCEEDED(save(B(path))) ? Digest(ReadWholeFile(path)) : "missing";
    }

    template <class I>
    void Numbers(const std::string& name, const ComPtr<I>& object, auto get, auto... kind) {
        long count = 0;
        com::TaskMemory<double*> values;
        Require((object.Get()->*get)(kind..., &count, values.Put()));
        Add(name, Show(values, count));
    }

    template <class I>
    void Photometry(const ComPtr<I>& owner, auto get) {
        ComPtr<IPhotometricObj> photometry;
        if (FAILED((owner.Get()->*get)(&photometry))) return;
        const auto model = As<IPhotometricObjModel>(photometry);
        Describer out = Below("Photometry");
        out.Add("Data",
                Digest(Get(model, &IPhotometricObjModel::PhotometricData, PHOTOMETRYFORMAT_EULUMDAT)));
        out.Add("PhotometricValue1", Show(Get(model, &IPhotometricObj::get_PhotometricValue1)));
        out.Add("PhotometricFileName", Show(Get(model, &IPhotometricObj::get_PhotometricFileName)));
    }

    template <class I>
    void ModelAndUserProperties(const ComPtr<I>& object) {
        if (Get(object, &I::get_HasModel))
            Add("Model", SavedFile([&](BSTR path) { return object->SaveModel(path); }));
        for (const auto& property : XmlGroup(object, "UserProperties")) {
            for (const auto& language : ChildrenOf(property)) {
                Add(At(At("UserProperty", NameOf(property)), NameOf(language)),
                    Show(Attribute(language, L"DisplayName") + L" = " + Attribute(language, L"Value")));
            }
        }
    }

    void Pictures(const ComPtr<IProductModelDb>& product) {
        const auto extras = As<IProductExtras>(product);
        for (long i = 0; i < Get(extras, &IProductExtras::get_PictureCount); ++i) {
            Describer out = Below(At("Picture", i));
            out.Add("Name", Show(FileName(Get(extras, &IProductExtras::get_PictureName, i))));
            out.Add("Kind", Show(Get(extras, &IProductExtras::get_PictureKind, i)));
            out.Add("File", SavedFile([&](BSTR path) { return product->SavePicture(i, path); }));
        }
        for (const auto& element : XmlGroup(product, "UserPictures")) {
            const long index = std::stol(Attribute(element, L"Index"));
            Describer out = Below(At("UserPicture", index));
            out.Add("Name", Show(FileName(Attribute(element, L"PictureSource"))));
            out.Add("File", SavedFile([&](BSTR path) {
                        ComPtr<IPicture> picture;
                        RETURN_IF_FAILED(extras->GetUserPicture(index, &picture));
                        ComPtr<IStream> file;
                        Require(SHCreateStreamOnFileW(path, STGM_CREATE | STGM_WRITE, &file));
                        LONG size = 0;
                        return picture->SaveAsFile(file.Get(), TRUE, &size);
                    }));
        }
    }

    void Filters(const ComPtr<IFilterController>& controller) {
        using I = IFilterController;
        for (long i = 0; i < Get(controller, &I::get_FilterObjCount); ++i) {
            Add(At("Filter", i), Show(Get(Get(controller, &I::GetFilterObj, i), &IFilterObj::get_Name)));
        }
        for (long i = 0; i < Get(controller, &I::get_FilterRelationObjCount); ++i) {
            Add(At("Relation", i),
                Show(Get(Get(controller, &I::GetFilterRelationObj, i), &IFilterRelationObj::get_Name)));
        }
    }

    // The light-emitting objects are listed under `outermost`.
    void ItemOrSubItem(const ComPtr<IDataItemModelDb>& item, Describer& outermost, LightCounts& counts) {
        using I = IDataItemModelDb;
        VisitDataItemProperties(Reader(item));
        ModelAndUserProperties(item);
        for (const long kind : {0, 1, 2}) {
            const auto [present, a, b, c, d] = Get(item, &I::get_RotationRecord, kind);
            if (present) Add(At("Rotation", kind), fmt::format("{} {} {} {}", a, b, c, d));
        }
        const auto subItems = As<ISubDataItems>(item);
        for (long i = 0; i < Get(subItems, &ISubDataItems::get_SubItemCount); ++i) {
            const auto subItem = As<I>(Get(subItems, &ISubDataItems::GetSubItem, i));
            Below(At("SubItem", i)).ItemOrSubItem(subItem, outermost, counts);
        }

        const auto lights = [&](const char* name, long& position, auto getCount, auto getLight) {
            for (long i = 0; i < Get(item, getCount); ++i) {
                Describer out = outermost.Below(At(name, position++));
                if (this != &outermost) out.Add("InSubItem", prefix_);
                out.Light(As<ILightEmittingObjModelDb>(Get(item, getLight, i)));
            }
        };
        lights("Light", counts.normal, &I::get_LightEmittingObjCount, &I::GetLightEmittingObj);
        lights("EmergencyLight", counts.emergency, &I::get_EmergencyLightEmittingObjCount,
               &I::GetEmergencyLightEmittingObj);
    }

    Description& lines_;
    const ScratchFolder& folder_;
    std::string prefix_;
};

}  // namespace

Description Describe(IUnknown* object) {
    Description lines;
    const ScratchFolder folder;
    Describer out(lines, folder);
    if (const auto product = com::TryAs<IProductModelDb>(object)) {
        out.Product(product);
    } else if (const auto item = com::TryAs<IDataItemModelDb>(object)) {
        out.Item(item);
    } else if (const auto light = com::TryAs<ILightEmittingObjModelDb>(object)) {
        out.Light(light);
    } else {
        out.Lamp(As<ILampDataModelDb>(ComPtr<IUnknown>(object)));
    }
    return lines;
}

std::string Differences(const Description& expected, const Description& actual,
                        const std::vector<std::string>& ignored) {
    std::set<std::string> paths;
    for (const Description* side : {&expected, &actual}) {
        for (const auto& [path, value] : *side) paths.insert(path);
    }

    std::string report;
    for (const std::string& path : paths) {
        const auto valueIn = [&](const Description& side) {
            return side.contains(path) ? '"' + side.at(path) + '"' : "nothing";
        };
        const auto matches = [&](const std::string& pattern) {
            return PathMatchSpecA(path.c_str(), pattern.c_str());
        };
        if (valueIn(expected) == valueIn(actual) || std::ranges::any_of(ignored, matches)) continue;
        report += fmt::format("{}: expected {}, found {}\n", path, valueIn(expected), valueIn(actual));
    }
    return report;
}

}  // namespace vantrel::test
