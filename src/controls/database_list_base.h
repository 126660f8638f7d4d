/*
 * Implements the list methods of the COM interface on top of items_, which does the work and talks
 * to the child through the messages in kMessages. Methods that add one item or look items up go
 * straight to items_, while the two Init methods replace the contents from a source and end in
 * ShowItems. The items can be loaded before there is a child; a derived class then calls ShowItems
 * once it has made one.
 */
#pragma once

#include "controls/database_control_base.h"
#include "controls/item_list.h"

namespace vantrel {

// The list operations that the list box and the combo box share.
template <class Interface, class Events, const ListMessages& kMessages>
class CDatabaseListBase : public CDatabaseControlBase<Interface, Events> {
public:
    STDMETHODIMP get_Count(long* pVal) override { return com::Return(items_.Count(), pVal); }
    STDMETHODIMP get_CurSel(long* pVal) override { return com::Return(items_.Selection(), pVal); }
    STDMETHODIMP put_CurSel(long newVal) override { return items_.Select(newVal) ? S_OK : E_INVALIDARG; }
    STDMETHODIMP get_TopIndex(long* pVal) override { return com::Return(items_.TopIndex(), pVal); }
    STDMETHODIMP put_TopIndex(long newVal) override { return items_.ScrollTo(newVal) ? S_OK : E_INVALIDARG; }

    STDMETHODIMP get_ItemData(long lIndex, long* pVal) override {
        // Checked first, so a null pointer gives E_POINTER even if the index is bad too.
        if (!pVal) return E_POINTER;
        return items_.Has(lIndex) ? com::Return(items_[lIndex].data, pVal) : E_INVALIDARG;
    }

    STDMETHODIMP get_ItemText(long lIndex, BSTR* pVal) override {
        if (!pVal) return E_POINTER;
        return items_.Has(lIndex) ? com::Return(items_[lIndex].text, pVal) : E_INVALIDARG;
    }

    STDMETHODIMP InitStorage(long nItems) override {
        if (nItems < 1) return E_INVALIDARG;
        items_.Reserve(nItems);
        return S_OK;
    }

    STDMETHODIMP ResetContent() override {
        items_.Clear();
        return S_OK;
    }

    STDMETHODIMP AddString(BSTR bstrVal, long* pIndex) override {
        // Checked before the item is added, so that a call that fails for this reason leaves the
        // list as it was.
        if (!pIndex) return E_POINTER;
        // Storing the text may throw, and Guard keeps the exception from crossing the COM
        // boundary.
        return com::Guard([&] { return com::Return(items_.Add(com::View(bstrVal)), pIndex); });
    }

    STDMETHODIMP InsertString(long lIndex, BSTR bstrVal, long* pIndex) override {
        if (!pIndex) return E_POINTER;
        return com::Guard([&] { return com::Return(items_.Insert(lIndex, com::View(bstrVal)), pIndex); });
    }

    STDMETHODIMP DeleteString(long lIndex) override {
        // The caller is not told whether there was such an item: the result is S_OK for a bad
        // index as well.
        items_.Remove(lIndex);
        return S_OK;
    }

    // Despite its name, lStartAfter is the first index that is looked at.
    STDMETHODIMP FindString(long lStartAfter, BSTR bstrVal, long* pIndex) override {
        // A prefix is enough here, so "Ber" finds "Berlin"; FindStringExact asks for a match of
        // the kExact kind.
        return com::Return(items_.FindString(lStartAfter, com::View(bstrVal), ItemList::Match::kPrefix),
                           pIndex);
    }

    STDMETHODIMP FindStringExact(long lStartAfter, BSTR bstrVal, long* pIndex) override {
        return com::Return(items_.FindString(lStartAfter, com::View(bstrVal), ItemList::Match::kExact),
                           pIndex);
    }

    STDMETHODIMP SelectString(long lStartAfter, BSTR bstrVal, long* pIndex) override {
        RETURN_IF_FAILED(FindString(lStartAfter, bstrVal, pIndex));
        // The outcome of Select is ignored. A caller learns from *pIndex, not from the result,
        // whether an item was found.
        items_.Select(*pIndex);
        return S_OK;
    }

    STDMETHODIMP InitFromQuery(IDispatch* pQuery, VARIANT varFields, long ItemDataField) override {
        return com::Guard([&] {
            RecordSource source;
            // If the query cannot be opened, the method returns here and the old items stay.
            RETURN_IF_FAILED(source.Open(pQuery, varFields));
            items_.ReadRecords(source, this->fieldSeparator_, ItemDataField);
            ShowItems();
            return S_OK;
        });
    }

    STDMETHODIMP InitFromArray(VARIANT array) override {
        return com::Guard([&] {
            // On failure the child is not refilled and InitComplete does not fire.
            RETURN_IF_FAILED(items_.ReadArray(array));
            ShowItems();
            return S_OK;
        });
    }

protected:
    // Fills the child, if there is one, and fires InitComplete.
    void ShowItems() noexcept {
        // A sink may release the control while it handles InitComplete, so the object is held
        // until the event has returned.
        const auto alive = this->KeepAlive();
        if (this->Child()) this->FireWith(this->Kind().initComplete, items_.RefillChildWindow());
    }

    // Child() belongs to the base class, which is constructed before this member, so it can be
    // used here.
    ItemList items_{this->Child(), kMessages};
};

}  // namespace vantrel
