#include "luminaire/update/product_names.h"

#include <cwchar>

#include <fmt/xchar.h>

#include "com/result.h"
#include "com/text.h"
#include "registration/manufacturer_name.h"
#include "storage/storage_enum_helper.h"

namespace vantrel {
namespace {

// 0 unless the name is one that ProductStorageName gives.
long ArticleOf(const std::wstring& name) {
    const auto articleId = static_cast<long>(std::wcstoul(name.c_str(), nullptr, 16));
    return com::EqualsIgnoreCase(name, ProductStorageName(articleId)) ? articleId : 0;
}

// A storage keeps its name when that ends in no number, or when another one stands for the article already.
HRESULT RenameAfterDecimal(IStorage& file, const std::wstring& name) {
    const long articleId = ParseNumberAfterBlank(name);
    if (articleId == 0) return S_FALSE;
    const HRESULT result = file.RenameElement(name.c_str(), ProductStorageName(articleId).c_str());
    return result == STG_E_FILEALREADYEXISTS ? S_FALSE : result;
}

}  // namespace

std::wstring ProductStorageName(long articleId) {
    return fmt::format(L"{:08x}", static_cast<ULONG>(articleId));
}

std::vector<std::wstring> ListStorages(IStorage* file) {
    std::vector<std::wstring> names;
    std::wstring name;
    DWORD type = 0;
    for (CStorageEnumHelper elements(file); elements.Next(name, type);) {
        if (type == STGTY_STORAGE) names.push_back(name);
    }
    return names;
}

HRESULT RenameOlderStorages(IStorage& file) {
    for (const std::wstring& name : ListStorages(&file)) {
        if (name.find(L' ') != name.npos) RETURN_IF_FAILED(RenameAfterDecimal(file, name));
    }
    return S_OK;
}

HRESULT AdoptArticles(IStorage& file, std::vector<long>& articleIds) {
    for (const std::wstring& name : ListStorages(&file)) {
        if (ArticleOf(name) == 0) RETURN_IF_FAILED(RenameAfterDecimal(file, name));
    }
    for (const std::wstring& name : ListStorages(&file)) {
        if (const long articleId = ArticleOf(name)) articleIds.push_back(articleId);
    }
    return S_OK;
}

}  // namespace vantrel
