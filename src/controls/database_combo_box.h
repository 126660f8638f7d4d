#pragma once

#include "controls/database_list_base.h"
#include "controls/text_entry.h"

namespace vantrel {

inline constexpr ListMessages kComboBoxMessages{
    CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_INITSTORAGE, CB_SETITEMDATA,
    CB_GETCURSEL, CB_SETCURSEL,    CB_GETTOPINDEX,  CB_SETTOPINDEX,  CB_GETCOUNT};

// A combo box that fills itself from a query or an array. It keeps the width that it was first given and the
// height of the closed box. Its text lives in the window alone.
class CDatabaseComboBox final
    : public com::Object<
          CDatabaseComboBox,
          TextEntry<CDatabaseListBase<IDatabaseComboBox, _IDatabaseComboBoxEvents, kComboBoxMessages>,
                    CB_LIMITTEXT>> {
public:
    STDMETHODIMP put_ItemData(long lIndex, long newVal) override;
    STDMETHODIMP get_ComboBoxType(long* pVal) override;
    STDMETHODIMP put_ComboBoxType(long newVal) override;
    STDMETHODIMP get_Text(BSTR* pVal) override;
    STDMETHODIMP put_Text(BSTR newVal) override;
    STDMETHODIMP get_Caption(BSTR* pVal) override { return get_Text(pVal); }
    STDMETHODIMP put_Caption(BSTR newVal) override { return SetText(DISPID_CAPTION, newVal); }

private:
    const com::ControlClass& Class() const noexcept override;
    const ChildKind& Kind() const noexcept override;
    HRESULT OnWindowCreated() override;
    void OnPlace(RECT position, RECT clip) noexcept override;
    com::MessageResult OnMessage(const MSG& message) override;
    com::MessageResult OnChildMessage(const MSG& message) override;
    com::MessageResult OnEditFieldMessage(const MSG& message) const noexcept;

    bool HasEditField() const noexcept { return type_ != COMBOBOX_DROPLIST; }
    HRESULT SetText(DISPID property, BSTR text) noexcept;
    void OnItemChosen(HWND list) noexcept;

    long type_ = COMBOBOX_DROPDOWN;
    // With the dropped list. It is settled when the first child is made.
    std::optional<SIZE> childSize_;
    bool closingList_ = false;
    com::Window editField_{Identity(), [this](const MSG& message) { return OnEditFieldMessage(message); }};
};

}  // namespace vantrel
