#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "com/object.h"
#include "com/result.h"

namespace com {

// Any of COM's IEnumXxx interfaces. It keeps only a position and asks its source anew at every step, so the
// list may change while it is walked.
template <class Interface, class Element>
class CComEnumEx final : public Object<CComEnumEx<Interface, Element>, Interface> {
public:
    // Both functions own whatever they read.
    struct Source {
        std::function<size_t()> count;
        // Fills `element`, which may hold anything, with a copy that is the caller's to free.
        std::function<HRESULT(size_t index, Element& element)> copy;
    };

    explicit CComEnumEx(Source source, size_t position = 0)
        : source_(std::move(source)), position_(position) {}

    STDMETHODIMP Next(ULONG count, Element* elements, ULONG* fetched) override {
        if (!elements || (count != 1 && !fetched)) return E_POINTER;
        if (fetched) *fetched = 0;
        return Guard([&] {
            ULONG copied = 0;
            for (; copied < count && Remaining() > 0; ++copied, ++position_) {
                RETURN_IF_FAILED(source_.copy(position_, elements[copied]));
            }
            if (fetched) *fetched = copied;
            return copied == count ? S_OK : S_FALSE;
        });
    }

    STDMETHODIMP Skip(ULONG count) override {
        position_ += std::min<size_t>(count, Remaining());
        return Remaining() > 0 ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override {
        position_ = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Interface** clone) override {
        if (!clone) return E_POINTER;
        return Guard([&] { return Make<CComEnumEx>(source_, position_).CopyTo(clone); });
    }

private:
    size_t Remaining() const {
        const size_t count = source_.count();
        return count - std::min(position_, count);
    }

    Source source_;
    size_t position_;
};

// Hands out an enumerator over a list of its own. `copy` makes the caller's Element of one item.
template <class Element, class Interface, class Item, class Copy = std::identity>
HRESULT ReturnEnumerator(std::vector<Item> items, Interface** enumerator, Copy copy = {}) {
    if (!enumerator) return E_POINTER;
    const size_t count = items.size();
    typename CComEnumEx<Interface, Element>::Source source{
        [count] { return count; },
        [items = std::move(items), copy](size_t index, Element& element) {
            element = copy(items[index]);
            return S_OK;
        }};
    return Make<CComEnumEx<Interface, Element>>(std::move(source)).CopyTo(enumerator);
}

}  // namespace com
