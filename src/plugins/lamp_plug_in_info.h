#pragma once

#include <string>
#include <utility>

#include "com/dual.h"
#include "com/object_safety.h"
#include "idl/vantrel.h"

namespace vantrel {

// One manufacturer in a selector's list of lamp plug-ins.
class CLampPlugInInfo final
    : public com::Object<CLampPlugInInfo, com::Dual<ILampPlugInInfo>, com::SafeForScripting> {
public:
    struct Description {
        std::wstring name;
        std::wstring displayName;
        bool installed = false;
        long iconIndex = -1;  // in the selector's image list
    };

    // The entry does not keep its selector alive; the selector's list calls Disown before it goes.
    CLampPlugInInfo(ILampPlugInSelector& owner, Description description) noexcept
        : owner_(&owner), description_(std::move(description)) {}

    void Disown() noexcept { owner_ = nullptr; }

    const std::wstring& Name() const noexcept { return description_.name; }

    // ILampPlugInInfo
    STDMETHODIMP get_Name(BSTR* pVal) override { return com::Return(description_.name, pVal); }
    STDMETHODIMP get_DisplayName(BSTR* pVal) override { return com::Return(description_.displayName, pVal); }
    STDMETHODIMP get_Installed(long* pVal) override { return com::Return(description_.installed, pVal); }
    STDMETHODIMP get_IconIndex(long* pVal) override { return com::Return(description_.iconIndex, pVal); }

    STDMETHODIMP ShowLampPlugIn(hyper hwndParent, long bLampPlugInTree) override {
        if (!owner_) return E_FAIL;
        return com::Guard(
            [&] { return owner_->ShowLampPlugIn(com::Bstr(Name()).Get(), hwndParent, bLampPlugInTree); });
    }

private:
    ILampPlugInSelector* owner_;
    Description description_;
};

}  // namespace vantrel
