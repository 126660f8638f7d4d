#pragma once

#include "controls/text_entry.h"

namespace vantrel {

// The text of the edit control, which is stored until there is a window to show it.
class CDatabaseEditBase : public CDatabaseControlBase<IDatabaseEdit, _IDatabaseEditEvents> {
public:
    STDMETHODIMP get_Text(BSTR* pVal) override;
    STDMETHODIMP put_Text(BSTR newVal) override { return SetText(DISPID_TEXT, newVal); }
    STDMETHODIMP get_Caption(BSTR* pVal) override { return get_Text(pVal); }
    STDMETHODIMP put_Caption(BSTR newVal) override { return SetText(DISPID_CAPTION, newVal); }
    STDMETHODIMP InitFromQuery(IDispatch* pQuery, VARIANT varFields) override;

protected:
    bool HasStoredText() const noexcept { return !text_.empty(); }

    // Shows the stored text in the child, if there is one, and fires InitComplete.
    void ApplyText() noexcept;

private:
    // What the user typed outlives the window, to be saved, or shown in the next one.
    com::MessageResult OnChildMessage(const MSG& message) override;

    HRESULT SetText(DISPID property, BSTR text) noexcept;
    std::wstring ShownText() const;

    std::wstring text_;
};

// An edit field that can take its text from a query. With a single line, its font decides its height.
class CDatabaseEdit final : public com::Object<CDatabaseEdit, TextEntry<CDatabaseEditBase, EM_LIMITTEXT>> {
public:
    STDMETHODIMP get_EditType(long* pVal) override;
    STDMETHODIMP put_EditType(long newVal) override;

private:
    const com::ControlClass& Class() const noexcept override;
    const ChildKind& Kind() const noexcept override;
    HRESULT OnWindowCreated() override;
    void OnPlace(RECT position, RECT clip) noexcept override;

    long type_ = 0;  // of tagDatabaseEditType
};

}  // namespace vantrel
