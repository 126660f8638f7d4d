#include "examples/browser/catalogue.h"

#include "com/bstr.h"

namespace browser {
namespace {

using com::Bstr;
using com::ThrowIfFailed;
using com::Variant;

constexpr long kEnglish = 2057;
constexpr long kAnyCountry = 0;

// Vantrel hands out its objects as IDispatch, for the sake of scripts.
template <class Interface>
ComPtr<Interface> As(const ComPtr<IDispatch>& object) {
    ComPtr<Interface> result;
    ThrowIfFailed(object.As(&result));
    return result;
}

std::wstring TextIn(IQuery& query, long column) {
    Variant value;
    ThrowIfFailed(query.get_Field(column, value.Put()));
    return value.vt == VT_BSTR ? std::wstring(com::View(value.bstrVal)) : L"";
}

}  // namespace

Catalogue::Catalogue(std::wstring manufacturer) : manufacturer_(std::move(manufacturer)) {
    ThrowIfFailed(com::CreateInstance(CLSID_ULDCreator, creator_));

    // A search knows where a manufacturer's catalogue lies.
    ComPtr<IStdQuery> search;
    ThrowIfFailed(com::CreateInstance(CLSID_StdQuery, search));
    ThrowIfFailed(search->OpenDatabase(Bstr(manufacturer_).Get(), kEnglish, kAnyCountry));
    ComPtr<IDispatch> database;
    ThrowIfFailed(search->get_Database(&database));
    database_ = As<IDatabase>(database);
}

ComPtr<IQuery> Catalogue::Families() const {
    return Select(
        L"SELECT DISTINCT Family FROM [_ArticleTexts] WHERE LangID = ? AND Family <> '' ORDER BY Family",
        {kEnglish});
}

ComPtr<IQuery> Catalogue::Search(std::wstring_view family, std::wstring_view partOfName) const {
    // A text parameter is a pattern: * stands for anything, and so does an empty text.
    return Select(
        L"SELECT ArticleID, ArticleNo, ArticleName FROM [_ArticleTexts] "
        L"WHERE LangID = ? AND Family LIKE ? AND ArticleName LIKE ? ORDER BY ArticleNo",
        {kEnglish, family, L"*" + std::wstring(partOfName) + L"*"});
}

Article Catalogue::Describe(long articleId) const {
    const auto row = Select(
        L"SELECT ArticleName, ArticleNo, Family, Description FROM [_ArticleTexts] "
        L"WHERE LangID = ? AND ArticleID = ?",
        {kEnglish, articleId});
    const auto text = [&](long column) { return TextIn(*row.Get(), column); };
    return {text(0), text(1), text(2), text(3)};
}

ComPtr<IDispatch> Catalogue::Load(long articleId) const {
    ComPtr<IDispatch> product;
    ThrowIfFailed(
        creator_->CreateFromDatabase(Bstr(manufacturer_).Get(), articleId, kEnglish, kAnyCountry, &product));
    return product;
}

ComPtr<IQuery> Catalogue::Select(std::wstring_view sql, std::initializer_list<Variant> parameters) const {
    ComPtr<IDispatch> created;
    ThrowIfFailed(database_->CreateSQLQuery(Bstr(sql).Get(), &created));
    const auto query = As<IQuery>(created);
    for (const Variant& parameter : parameters) ThrowIfFailed(query->AddParameter(parameter));
    ThrowIfFailed(query->Execute());
    return query;
}

}  // namespace browser
