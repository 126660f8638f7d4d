// Reading the library's collection objects.
#pragma once

#include <vector>

#include "idl/vantrel.h"
#include "support/assertions.h"
#include "support/objects.h"

namespace vantrel::test {

// An item that holds no object is null.
template <class I>
std::vector<ComPtr<I>> Items(const ComPtr<IDispatch>& object) {
    const auto collection = As<IStaticCollection>(object);
    std::vector<ComPtr<I>> items;
    for (long index = 0; index < Get(collection, &IStaticCollection::get_Count); ++index) {
        const com::Variant item = Get(collection, &IStaticCollection::get_Item, com::Variant(index));
        EXPECT_EQ(item.vt, VT_DISPATCH);
        items.push_back(com::TryAs<I>(item.pdispVal));
    }
    return items;
}

}  // namespace vantrel::test
