#pragma once

#include <cwctype>
#include <string>

#include "controls/database_control_base.h"

namespace vantrel {

// Adds to a data-bound base what the controls share that a user types into: the limits on what is typed.
// `kLimitMessage` tells the child the longest text.
template <class Base, UINT kLimitMessage>
class TextEntry : public Base {
public:
    STDMETHODIMP get_MaxTextLength(long* pVal) override { return com::Return(maxTextLength_, pVal); }

    STDMETHODIMP put_MaxTextLength(long newVal) override {
        maxTextLength_ = newVal;
        ApplyTextLimit();
        return S_OK;
    }

    STDMETHODIMP get_AllowedChars(BSTR* pVal) override { return com::Return(allowedChars_, pVal); }

    STDMETHODIMP put_AllowedChars(BSTR newVal) override {
        return com::Guard([&] {
            allowedChars_ = com::View(newVal);
            return S_OK;
        });
    }

protected:
    void ApplyTextLimit() const noexcept { this->Child().Send(kLimitMessage, maxTextLength_); }

private:
    std::optional<HRESULT> OnCharacter(WPARAM character) noexcept final {
        if (!IsCharAllowed(LOWORD(character))) return S_OK;
        this->FireWith(this->Kind().keyPressed, LOWORD(character));
        return std::nullopt;
    }

    bool IsCharAllowed(wchar_t character) const noexcept {
        return std::iswcntrl(character) || allowedChars_.empty() ||
               allowedChars_.find(character) != std::wstring::npos;
    }

    long maxTextLength_ = 0;  // 0 is as long as the system allows
    std::wstring allowedChars_;
};

}  // namespace vantrel
