// The values of the luminaire objects, on their way into rows. A getter that fails is thrown as com::Error.
#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "com/bstr.h"
#include "com/ptr.h"
#include "database/write_query_helper.h"
#include "idl/luminaire_model.h"

namespace vantrel {

// ValueOf(product, &IProductModel::get_Family, language). A BSTR comes as a std::wstring, a VARIANT as a
// com::Variant, and an interface as a ComPtr that is not null.
template <class I, class... Parameters, class... Keys>
auto ValueOf(std::type_identity_t<I>& object, HRESULT (STDMETHODCALLTYPE I::*getter)(Parameters...),
             Keys... keys) {
    using Value = std::remove_pointer_t<std::tuple_element_t<sizeof...(Keys), std::tuple<Parameters...>>>;
    const auto read = [&](Value* out) { com::ThrowIfFailed((object.*getter)(keys..., out)); };

    if constexpr (std::is_same_v<Value, BSTR>) {
        com::Bstr text;
        read(text.Put());
        return std::wstring(text.View());
    } else if constexpr (std::is_convertible_v<Value, IUnknown*>) {
        ComPtr<std::remove_pointer_t<Value>> reference;
        read(reference.GetAddressOf());
        if (!reference) throw com::Error(E_POINTER);
        return reference;
    } else {
        std::conditional_t<std::is_same_v<Value, VARIANT>, com::Variant, Value> value{};
        read(&value);
        return value;
    }
}

// The numbers of an operation that hands out a count and an array.
template <class I, class... Parameters, class... Keys>
std::vector<double> NumbersOf(std::type_identity_t<I>& object,
                              HRESULT (STDMETHODCALLTYPE I::*getter)(Parameters...), Keys... keys) {
    long count = 0;
    com::TaskMemory<double*> numbers;
    com::ThrowIfFailed((object.*getter)(keys..., &count, numbers.Put()));
    if (!numbers || count <= 0) return {};
    return {numbers.Get(), numbers.Get() + count};
}

// Sets the row's next columns to properties of the object. A vector takes three columns.
void SetProperties(Row& row, auto& object, auto... getters) {
    const auto set = [&]<class Value>(const Value& value) {
        if constexpr (std::is_same_v<Value, Vector3>) {
            row.Set(value.x, value.y, value.z);
        } else {
            row.Set(value);
        }
    };
    (set(ValueOf(object, getters)), ...);
}

}  // namespace vantrel
