#pragma once

#include "controls/database_list_base.h"

namespace vantrel {

inline constexpr ListMessages kListBoxMessages{
    LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_INITSTORAGE, LB_SETITEMDATA,
    LB_GETCURSEL, LB_SETCURSEL,    LB_GETTOPINDEX,  LB_SETTOPINDEX,  LB_GETCOUNT};

// A list box that fills itself from a query or an array, and can show the fields in columns.
class CDatabaseListBox final
    : public com::Object<CDatabaseListBox,
                         CDatabaseListBase<IDatabaseListBox, _IDatabaseListBoxEvents, kListBoxMessages>> {
public:
    STDMETHODIMP put_ItemData(long lIndex, long newVal) override;
    STDMETHODIMP put_TabStops(VARIANT newVal) override;
    STDMETHODIMP get_UseTabStops(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_UseTabStops(VARIANT_BOOL newVal) override;

private:
    const com::ControlClass& Class() const noexcept override;
    const ChildKind& Kind() const noexcept override;
    HRESULT OnWindowCreated() override;
    void OnPlace(RECT position, RECT clip) noexcept override;
    std::optional<HRESULT> OnCharacter(WPARAM character) noexcept override;

    // Although this starts out true, the fields are separated by tabs only once it has been put.
    VARIANT_BOOL useTabStops_ = 1;
};

}  // namespace vantrel
