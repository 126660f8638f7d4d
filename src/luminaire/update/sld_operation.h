#pragma once

#include <memory>

#include "com/dual.h"
#include "com/object_safety.h"
#include "idl/vantrel.h"
#include "luminaire/update/working_copy.h"

namespace vantrel {

// What an update does with one article, and how that went. It shares the working copy with the SLDHelper that
// made it, and so may outlive it.
class CSLDOperation final
    : public com::Object<CSLDOperation, com::Dual<ISLDOperation2, ISLDOperation>, com::SafeForScripting> {
public:
    CSLDOperation(std::shared_ptr<const WorkingCopy> products, long articleId, long type) noexcept
        : products_(std::move(products)), articleId_(articleId), type_(type) {}

    STDMETHODIMP get_ArticleID(long* pVal) override { return com::Return(articleId_, pVal); }
    STDMETHODIMP get_OperationType(long* pVal) override { return com::Return(type_, pVal); }
    STDMETHODIMP get_Product(IDispatch** pVal) override;
    STDMETHODIMP get_Status(long* pVal) override { return com::Return(status_, pVal); }

    long ArticleId() const noexcept { return articleId_; }

    // A tagSLDOperation, or any other number that a file or a caller gave.
    long Type() const noexcept { return type_; }
    void SetType(long type) noexcept { type_ = type; }

    void SetStatus(tagSLDOperationStatus status) noexcept { status_ = status; }

    HRESULT LoadProduct(REFIID iid, void** product) const noexcept;

private:
    std::shared_ptr<const WorkingCopy> products_;
    long articleId_;
    long type_;
    tagSLDOperationStatus status_ = SLDOPSTAT_UNDEF;
};

}  // namespace vantrel
