// The texts of a product, a data item and a lamp data in all their languages, from the object's XML.
//
// Languages without any text are left out, Nynorsk stands in for a missing Bokmål, and a missing
// user-interface language gets the British English texts. An object whose XML has no "Text" element has one
// empty record, for British English.
#pragma once

#include <map>
#include <string>

#include "luminaire/writer/xml_element.h"

namespace vantrel {

struct ProductTextRecord {
    std::wstring articleNo;
    std::wstring articleName;
    std::wstring orderNo;
    std::wstring description;
    std::wstring family;
    std::wstring assortment;
    std::wstring advertisementText;

    bool operator==(const ProductTextRecord&) const = default;
};

struct DataItemTextRecord {
    std::wstring articleNo;
    std::wstring articleName;
    std::wstring description;
    std::wstring orderNo;
    std::wstring advertisementText;

    bool operator==(const DataItemTextRecord&) const = default;
};

struct LampDataTextRecord {
    std::wstring name;
    std::wstring color;

    bool operator==(const LampDataTextRecord&) const = default;
};

template <class Record>
using ByLanguage = std::map<LANGID, Record>;

ByLanguage<ProductTextRecord> ReadProductTextsFromXml(const XmlElement& product, LANGID uiLanguage);
ByLanguage<DataItemTextRecord> ReadDataItemTextsFromXml(const XmlElement& dataItem, LANGID uiLanguage);
ByLanguage<LampDataTextRecord> ReadLampTextsFromXml(const XmlElement& lamp, LANGID uiLanguage);

// One text of each record.
template <class Record>
ByLanguage<std::wstring> TextsOf(const ByLanguage<Record>& records, std::wstring Record::*text) {
    ByLanguage<std::wstring> texts;
    for (const auto& [language, record] : records) texts[language] = record.*text;
    return texts;
}

}  // namespace vantrel
