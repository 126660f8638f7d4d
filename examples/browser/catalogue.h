#pragma once

#include <string>

#include "com/ptr.h"
#include "com/variant.h"
#include "idl/vantrel.h"

namespace browser {

struct Article {
    std::wstring name;
    std::wstring number;
    std::wstring family;
    std::wstring description;
};

// The catalogue of a manufacturer whose plug-in is registered. Every failure throws com::Error.
class Catalogue {
public:
    // The columns of what Search finds.
    enum Column : long { kArticleId, kArticleNo, kArticleName };

    explicit Catalogue(std::wstring manufacturer);

    const std::wstring& Manufacturer() const noexcept { return manufacturer_; }

    // A query with one column.
    ComPtr<IQuery> Families() const;

    // An empty text matches all.
    ComPtr<IQuery> Search(std::wstring_view family, std::wstring_view partOfName) const;

    Article Describe(long articleId) const;

    // The whole luminaire, as the viewer takes it.
    ComPtr<IDispatch> Load(long articleId) const;

private:
    ComPtr<IQuery> Select(std::wstring_view sql, std::initializer_list<com::Variant> parameters) const;

    std::wstring manufacturer_;
    ComPtr<IDatabase> database_;
    ComPtr<IULDCreator> creator_;
};

}  // namespace browser
