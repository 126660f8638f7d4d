#pragma once

#include "com/control/in_place_control.h"
#include "com/variant.h"

namespace com {

// The third level of Control: saving and loading its extent and the properties that its class lists, and
// naming the pages on which a user edits them. A property that refuses its stored value keeps the one it has,
// and the others are loaded all the same.
class PersistentControl : public Parts<InPlaceControl, Implements<IPersistStreamInit, IPersist>,
                                       IPersistStorage, IPersistPropertyBag, ISpecifyPropertyPages> {
public:
    // Of all three kinds of persistence.
    STDMETHODIMP GetClassID(CLSID* id) override;
    STDMETHODIMP IsDirty() override { return dirty_ ? S_OK : S_FALSE; }
    STDMETHODIMP InitNew() override { return S_OK; }

    // IPersistStreamInit. A damaged stream changes nothing.
    STDMETHODIMP Load(IStream* stream) override;
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;

    // IPersistStorage
    STDMETHODIMP InitNew(IStorage*) override { return S_OK; }
    STDMETHODIMP Load(IStorage* storage) override;
    STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) override;
    STDMETHODIMP SaveCompleted(IStorage*) override { return S_OK; }
    STDMETHODIMP HandsOffStorage() override { return S_OK; }

    // IPersistPropertyBag. The bag need not have all properties.
    STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
    STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL) override;

    // ISpecifyPropertyPages
    STDMETHODIMP GetPages(CAUUID* pages) override;

protected:
    void MarkDirty() noexcept { dirty_ = true; }

private:
    // Throws Error.
    Variant ValueOf(const PersistedProperty& property);
    void Restore(const PersistedProperty& property, const Variant& value) noexcept;

    bool dirty_ = false;
};

}  // namespace com
