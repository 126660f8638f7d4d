// The read-only collections behind every collection property.
#pragma once

#include <memory>
#include <utility>

#include "com/dual.h"
#include "com/enumerator.h"
#include "com/variant.h"
#include "idl/vantrel.h"

namespace com {

// Makes a VT_DISPATCH VARIANT of a reference to an object; of an empty reference, one that holds null.
struct CopyIteratorToVARIANT {
    template <class T>
    HRESULT operator()(const ComPtr<T>& object, VARIANT& item) const noexcept {
        ComPtr<IDispatch> dispatch;
        if (object) RETURN_IF_FAILED(object.As(&dispatch));
        item = Variant(dispatch.Get()).Detach();
        return S_OK;
    }
};

// A live view of a container, which needs only size() and operator[]. The collection and its enumerators
// share the container with its owner, so they go on working when the owner is gone.
template <class Container, class Copy = CopyIteratorToVARIANT>
class CStaticCollectionOnSTLRef final
    : public Object<CStaticCollectionOnSTLRef<Container, Copy>, Dual<IStaticCollection>> {
public:
    explicit CStaticCollectionOnSTLRef(std::shared_ptr<const Container> items) noexcept
        : items_(std::move(items)) {}

    STDMETHODIMP get_Count(long* pCount) override { return Return(items_->size(), pCount); }

    STDMETHODIMP _NewEnum(IUnknown** ppEnum) override {
        if (!ppEnum) return E_POINTER;
        return Guard([&] {
            using Enumerator = CComEnumEx<IEnumVARIANT, VARIANT>;
            Enumerator::Source source{
                [items = items_] { return items->size(); },
                [items = items_](size_t index, VARIANT& item) { return Copy{}((*items)[index], item); }};
            return Make<Enumerator>(std::move(source)).CopyTo(ppEnum);
        });
    }

    STDMETHODIMP Refresh() override { return S_OK; }

    STDMETHODIMP get_Item(VARIANT Index, VARIANT* pItem) override {
        if (!pItem) return E_POINTER;
        long index = 0;
        RETURN_IF_FAILED(Convert(Index, index));
        if (index < 0 || std::cmp_greater_equal(index, items_->size())) return FromWin32(ERROR_INVALID_INDEX);
        return Guard([&] { return Copy{}((*items_)[index], *pItem); });
    }

private:
    std::shared_ptr<const Container> items_;
};

template <class Container>
ComPtr<IStaticCollection> MakeCollection(std::shared_ptr<Container> items) {
    return Make<CStaticCollectionOnSTLRef<std::remove_const_t<Container>>>(std::move(items));
}

}  // namespace com
