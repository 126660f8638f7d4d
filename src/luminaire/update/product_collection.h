#pragma once

#include <memory>
#include <string>
#include <vector>

#include "luminaire/update/product_names.h"
#include "luminaire/update/working_copy.h"

namespace vantrel {

// The products of a working copy, as the container behind a collection object.
class CStorageObjectCollAdaptor {
public:
    explicit CStorageObjectCollAdaptor(std::shared_ptr<const WorkingCopy> products) noexcept
        : products_(std::move(products)) {}

    // Takes note of the products that are there now.
    void Refresh() { names_ = ListStorages(products_->Storage()); }

    size_t size() const noexcept { return names_.size(); }

    // Loads the product; null when that fails.
    ComPtr<IDispatch> operator[](size_t index) const noexcept {
        ComPtr<IDispatch> product;
        products_->LoadProduct(names_[index], IID_PPV_ARGS(&product));
        return product;
    }

private:
    std::shared_ptr<const WorkingCopy> products_;
    std::vector<std::wstring> names_;
};

}  // namespace vantrel
