// A catalogue update: the luminaires of one manufacturer, and what is to be done with each article.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "idl/luminaire_model.h"
#include "luminaire/update/sld_operation.h"
#include "luminaire/update/update_description.h"
#include "luminaire/update/working_copy.h"

namespace vantrel {

// Whatever fails here, by its result or by an exception, leaves the update as it was.
class UpdateFile {
public:
    using OperationList = std::vector<ComPtr<CSLDOperation>>;

    static constexpr wchar_t kManufacturer[] = L"Manufacturer";
    static constexpr wchar_t kDescription[] = L"Description";

    // Empty when there is none.
    std::wstring_view Property(const std::wstring& key) const noexcept;
    void SetProperty(const std::wstring& key, std::wstring_view value) { properties_[key] = value; }

    // Of the module that wrote the file that was loaded last.
    const UpdateDescription::Version& Version() const noexcept { return version_; }

    // Both stay the same objects for good, whatever is loaded, and may be kept beyond the update's life.
    std::shared_ptr<const WorkingCopy> Products() const noexcept { return products_; }
    std::shared_ptr<const OperationList> Operations() const noexcept { return operations_; }

    // The first product decides the manufacturer; one of another gives E_FAIL. No operation is added.
    HRESULT AddProduct(IProduct& product);
    HRESULT RemoveProduct(long articleId) { return products_->RemoveProduct(articleId); }

    // Append does not look for an operation on the same article. The other two act on the first one.
    void AppendOperation(long articleId, long type);
    void SetOperation(long articleId, long type);
    void RemoveOperation(long articleId) noexcept;

    // Drops the products and the operations; the properties and the version stay.
    HRESULT Clear();

    HRESULT Load(IStorage& source);
    HRESULT Save(IStorage& target);

private:
    ComPtr<CSLDOperation> MakeOperation(long articleId, long type) const;
    OperationList::iterator FindOperation(long articleId) const noexcept;

    std::shared_ptr<WorkingCopy> products_ = std::make_shared<WorkingCopy>();
    std::shared_ptr<OperationList> operations_ = std::make_shared<OperationList>();
    UpdateDescription::Properties properties_;
    UpdateDescription::Version version_{};
};

}  // namespace vantrel
