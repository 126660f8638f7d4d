#include "luminaire/update/update_file.h"

#include <algorithm>

#include "frame/file_version_info.h"
#include "luminaire/update/product_names.h"
#include "registration/manufacturer_name.h"

namespace vantrel {

std::wstring_view UpdateFile::Property(const std::wstring& key) const noexcept {
    const auto found = properties_.find(key);
    return found == properties_.end() ? std::wstring_view() : found->second;
}

HRESULT UpdateFile::AddProduct(IProduct& product) {
    long articleId = 0;
    RETURN_IF_FAILED(product.get_ArticleID(&articleId));
    com::Bstr name;
    RETURN_IF_FAILED(product.get_Manufacturer(name.Put()));

    const std::wstring manufacturer = NormalizeManufacturerName(name.View());
    const std::wstring_view expected = Property(kManufacturer);
    if (!expected.empty() && expected != manufacturer) return E_FAIL;

    RETURN_IF_FAILED(products_->SaveProduct(articleId, &product));
    SetProperty(kManufacturer, manufacturer);
    return S_OK;
}

ComPtr<CSLDOperation> UpdateFile::MakeOperation(long articleId, long type) const {
    return com::Make<CSLDOperation>(products_, articleId, type);
}

UpdateFile::OperationList::iterator UpdateFile::FindOperation(long articleId) const noexcept {
    return std::find_if(operations_->begin(), operations_->end(),
                        [&](const auto& operation) { return operation->ArticleId() == articleId; });
}

void UpdateFile::AppendOperation(long articleId, long type) {
    operations_->push_back(MakeOperation(articleId, type));
}

void UpdateFile::SetOperation(long articleId, long type) {
    const auto found = FindOperation(articleId);
    found == operations_->end() ? AppendOperation(articleId, type) : (*found)->SetType(type);
}

void UpdateFile::RemoveOperation(long articleId) noexcept {
    if (const auto found = FindOperation(articleId); found != operations_->end()) operations_->erase(found);
}

HRESULT UpdateFile::Clear() {
    TemporaryStorage empty;
    RETURN_IF_FAILED(empty.CreateInTempFolder());
    products_->Exchange(empty);
    operations_->clear();
    return S_OK;
}

HRESULT UpdateFile::Load(IStorage& source) {
    TemporaryStorage copy;
    RETURN_IF_FAILED(copy.CreateInTempFolder());
    RETURN_IF_FAILED(source.CopyTo(0, nullptr, nullptr, copy.Get()));
    RETURN_IF_FAILED(RenameOlderStorages(*copy.Get()));

    OperationList operations;
    if (auto description = ReadDescription(*copy.Get())) {
        for (const auto& [articleId, type] : description->operations) {
            operations.push_back(MakeOperation(articleId, type));
        }
        version_ = description->version;
        properties_ = std::move(description->properties);
    } else {
        // The oldest files only bring products, so they add to what is held.
        std::vector<long> articleIds;
        RETURN_IF_FAILED(AdoptArticles(*copy.Get(), articleIds));
        operations = *operations_;
        for (const long id : articleIds) operations.push_back(MakeOperation(id, SLDOP_ADD_IF_NEWER));
    }
    operations_->swap(operations);
    products_->Exchange(copy);
    return S_OK;
}

HRESULT UpdateFile::Save(IStorage& target) {
    RETURN_IF_FAILED(products_->EnsureStorage());
    IStorage& copy = *products_->Storage();
    RemoveDescription(copy);  // that of a loaded file would be copied over the new one

    UpdateDescription description{CFileVersionInfo(com::ThisModule()).FileVersion(), properties_, {}};
    for (const auto& operation : *operations_) {
        description.operations.push_back({operation->ArticleId(), operation->Type()});
    }
    WriteDescription(target, description);

    RETURN_IF_FAILED(WriteClassStg(&copy, CLSID_SLDHelper));
    return copy.CopyTo(0, nullptr, nullptr, &target);
}

}  // namespace vantrel
