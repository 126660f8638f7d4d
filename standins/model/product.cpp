/*
 * Supplies a product's names, data items, user properties and XML. It keeps no state of its own
 * here: names are put together from stored values on each call, items live in the kDataItems list,
 * and the rest is passed on to shared helpers.
 */
#include "standins/model/product.h"

#include <fmt/xchar.h>

#include "frame/language_table.h"
#include "standins/model/scanner.h"

namespace model_standin {

STDMETHODIMP Product::get_DisplayName(long language, BSTR* name) {
    return com::Guard([&] {
        // The language asked for comes first, then British English, then the table in its own
        // order. A language that occurs twice is merely looked up twice.
        std::vector<long> languages{language, vantrel::kBritishEnglish};
        for (const vantrel::Language& row : vantrel::LanguageTable()) languages.push_back(row.id);
        for (const long id : languages) {
            const auto line =
                Read<std::wstring>({L"ArticleNo", id}) + L' ' + Read<std::wstring>({L"ArticleName", id});
            // Trimming drops the joining space when the number or the name is missing, and makes a
            // language with neither count as empty.
            if (!Trim(line).empty()) return com::Return(Trim(line), name);
        }
        return com::Return(L"", name);
    });
}

STDMETHODIMP Product::get_FileBaseName(BSTR* name) {
    return com::Guard([&] {
        return com::Return(
            fmt::format(L"{}_{}", Read<std::wstring>({L"Manufacturer"}), Read<long>({L"ArticleID"})), name);
    });
}

STDMETHODIMP Product::AddDataItem(IDataItemModel* item) {
    return AddChild(kDataItems, item);
}

STDMETHODIMP Product::get_ChildCount(long* count) {
    return com::Return(Children(kDataItems).size(), count);
}

STDMETHODIMP Product::GetChild(long index, IDataItemModel** item) {
    return GetChildAt(kDataItems, index, item);
}

STDMETHODIMP Product::SetUserProperty(BSTR key, long language, BSTR displayName, BSTR value) {
    return StoreUserProperty(*this, key, language, displayName, value);
}

STDMETHODIMP Product::SaveXml(IDispatch* parent, IDispatch* document, IDispatch** node) {
    return AppendXml(*this, L"Product",
                     {{L"ArticleNo"},
                      {L"ArticleName"},
                      {L"OrderNo"},
                      {L"Description"},
                      {L"Family"},
                      {L"Assortment"},
                      {L"AdvertisementText"}},
                     parent, document, node);
}

}  // namespace model_standin
