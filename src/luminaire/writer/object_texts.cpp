/*
 * Reads the texts of a product, a data item or a lamp data from the first "Text" element of its
 * XML, into one record for each language. The three public readers only pair attribute names with
 * record members; ReadTexts does the work, has AddFallbacks fill the gaps, and drops empty records
 * last.
 */
#include "luminaire/writer/object_texts.h"

#include <initializer_list>

#include "frame/language_table.h"

namespace vantrel {
namespace {

constexpr LANGID kBokmal = 1044;
constexpr LANGID kNynorsk = 2068;

template <class Record>
struct Attribute {
    const wchar_t* name;
    std::wstring Record::*text;
};

template <class Record>
void AddFallbacks(ByLanguage<Record>& records, LANGID uiLanguage) {
    // Comes first, so that the new Bokmål record can serve as the user-interface language or as
    // the source of the copy below. A Bokmål record that exists already stays as it is, even when
    // empty.
    if (records.contains(kNynorsk)) records.try_emplace(kBokmal, records.at(kNynorsk));
    if (records.contains(uiLanguage)) return;
    Record& english = records.at(kBritishEnglish);
    // Where English is empty, the record with the lowest LANGID stands in, and English keeps that
    // copy too. With only Nynorsk given and 1031 asked for, 1044 has been added and comes first,
    // so both English and 1031 get its text.
    if (english == Record()) english = records.begin()->second;
    records[uiLanguage] = english;
}

template <class Record>
ByLanguage<Record> ReadTexts(const XmlElement& object, LANGID uiLanguage,
                             std::initializer_list<Attribute<Record>> attributes) {
    ByLanguage<Record> records{{kBritishEnglish, {}}};
    const std::vector<XmlElement> groups = object.Children(L"Text");
    if (groups.empty()) return records;

    for (const XmlElement& language : groups.front().Children()) {
        // Two elements of one language share a record, and an absent attribute leaves the earlier
        // text in place.
        Record& record = records[language.NamedLanguage()];
        for (const auto& [name, text] : attributes) {
            if (const auto value = language.GetXmlAttribute(name)) record.*text = *value;
        }
    }
    AddFallbacks(records, uiLanguage);
    // Must follow AddFallbacks, whose at() needs the British English entry even when that is
    // empty.
    std::erase_if(records, [](const auto& entry) { return entry.second == Record(); });
    return records;
}

}  // namespace

ByLanguage<ProductTextRecord> ReadProductTextsFromXml(const XmlElement& product, LANGID uiLanguage) {
    using Record = ProductTextRecord;
    return ReadTexts<Record>(product, uiLanguage,
                             {{L"ArticleNo", &Record::articleNo},
                              {L"ArticleName", &Record::articleName},
                              {L"OrderNo", &Record::orderNo},
                              {L"Description", &Record::description},
                              {L"Family", &Record::family},
                              {L"Assortment", &Record::assortment},
                              {L"AdvertisementText", &Record::advertisementText}});
}

ByLanguage<DataItemTextRecord> ReadDataItemTextsFromXml(const XmlElement& dataItem, LANGID uiLanguage) {
    using Record = DataItemTextRecord;
    return ReadTexts<Record>(dataItem, uiLanguage,
                             {{L"ArticleNo", &Record::articleNo},
                              {L"ArticleName", &Record::articleName},
                              {L"Description", &Record::description},
                              {L"OrderNo", &Record::orderNo},
                              {L"AdvertisementText", &Record::advertisementText}});
}

ByLanguage<LampDataTextRecord> ReadLampTextsFromXml(const XmlElement& lamp, LANGID uiLanguage) {
    using Record = LampDataTextRecord;
    return ReadTexts<Record>(lamp, uiLanguage, {{L"Name", &Record::name}, {L"Color", &Record::color}});
}

}  // namespace vantrel
