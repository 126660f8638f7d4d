#include "luminaire/writer/user_properties.h"

#include <cerrno>
#include <cwchar>

#include "database/write_query_helper.h"
#include "luminaire/optional_step.h"

namespace vantrel {
namespace {

constexpr long kNoIndex = -1;

struct PropertyName {
    std::wstring base;
    long index;
};

// "Colour.2" is the property "Colour" with the index 2, whereas "Size.cm" is a name of its own.
PropertyName SplitIndexedPropertyName(const std::wstring& name) {
    const size_t dot = name.rfind(L'.');
    if (dot == name.npos || dot + 1 == name.size()) return {name, kNoIndex};
    wchar_t* end = nullptr;
    errno = 0;
    const long index = std::wcstol(&name[dot + 1], &end, 10);
    if (*end != L'\0' || errno == ERANGE || index == kNoIndex) return {name, kNoIndex};
    return {name.substr(0, dot), index};
}

void WriteUserProperty(const CDatabaseBase& database, const UserPropertyTables& tables,
                       const XmlElement& property, long ownerId) {
    const auto [given, index] = SplitIndexedPropertyName(property.Name());
    CWriteQueryHelperBase definitions(database, tables.definitions);
    const std::wstring name(definitions.GetColumnWidth(L"Name").StoredForm(given));
    const long id = definitions.FindOrAdd(Where(L"Name", name), {name});

    // Rows are never changed, so of a language that occurs twice the first holds.
    for (const XmlElement& texts : property.Children()) {
        const LANGID language = texts.NamedLanguage();
        if (language == LANG_NEUTRAL) continue;
        CWriteQueryHelperBase(database, tables.displayNames)
            .AddIfMissing(Where(L"UserPropertyID", id).And(L"LangID", language),
                          {id, language, texts.GetXmlAttribute(L"DisplayName").value_or(L"")});
        CWriteQueryHelperBase(database, tables.values)
            .AddIfMissing(Where(tables.ownerColumn, ownerId)
                              .And(L"UserPropertyID", id)
                              .And(L"LfdNr", index)
                              .And(L"LangID", language),
                          {ownerId, id, index, language, texts.GetXmlAttribute(L"Value").value_or(L"")});
    }
}

}  // namespace

void WriteUserPropertiesFromXml(const CDatabaseBase& database, const UserPropertyTables& tables,
                                const XmlElement& owner, long ownerId) {
    for (const XmlElement& group : owner.Children(L"UserProperties")) {
        for (const XmlElement& property : group.Children()) {
            Optionally([&] { WriteUserProperty(database, tables, property, ownerId); });
        }
    }
}

}  // namespace vantrel
