// The user properties of a product or a data item. Names and display names are shared by all owners of a
// kind, and the first that was stored holds; values are the owner's own.
#pragma once

#include "database/database_base.h"
#include "luminaire/writer/xml_element.h"

namespace vantrel {

struct UserPropertyTables {
    std::wstring_view definitions;
    std::wstring_view displayNames;
    std::wstring_view values;
    std::wstring_view ownerColumn;
};

inline constexpr UserPropertyTables kProductUserProperties{L"ProductUserProperty", L"ProductUserPropertyText",
                                                           L"PossibleProductUserProperties", L"ArticleID"};
inline constexpr UserPropertyTables kDataItemUserProperties{
    L"DataItemUserProperty", L"DataItemUserPropertyText", L"PossibleDataItemUserProperties", L"DataItemID"};

// A property that cannot be stored is passed over.
void WriteUserPropertiesFromXml(const CDatabaseBase& database, const UserPropertyTables& tables,
                                const XmlElement& owner, long ownerId);

}  // namespace vantrel
