// One line for each property or list of a class that derives from Node, as in the IDL.
#pragma once

#include "com/dual.h"
#include "com/variant_array.h"
#include "idl/luminaire_model.h"
#include "standins/model/node.h"

#define PROPERTY(Type, Name)                         \
    STDMETHODIMP get_##Name(Type* value) override {  \
        return GetValue(*this, L## #Name, 0, value); \
    }                                                \
    STDMETHODIMP put_##Name(Type value) override {   \
        return PutValue(*this, L## #Name, 0, value); \
    }

#define KEYED_PROPERTY(Type, Name)                            \
    STDMETHODIMP get_##Name(long key, Type* value) override { \
        return GetValue(*this, L## #Name, key, value);        \
    }                                                         \
    STDMETHODIMP put_##Name(long key, Type value) override {  \
        return PutValue(*this, L## #Name, key, value);        \
    }

#define LANGUAGE_TEXT(Name) KEYED_PROPERTY(BSTR, Name)

#define NUMBER_ARRAY(Name)                                              \
    STDMETHODIMP Name(long* count, double** values) override {          \
        return GetArray(*this, L## #Name, 0, count, values);            \
    }                                                                   \
    STDMETHODIMP Set##Name(long count, const double* values) override { \
        return PutArray(*this, L## #Name, 0, count, values);            \
    }

#define CHILD_LIST(Interface, Name, list)                            \
    STDMETHODIMP Add##Name(Interface* child) override {              \
        return AddChild(list, child);                                \
    }                                                                \
    STDMETHODIMP get_##Name##Count(long* count) override {           \
        return com::Return(Children(list).size(), count);            \
    }                                                                \
    STDMETHODIMP Get##Name(long index, Interface** child) override { \
        return GetChildAt(list, index, child);                       \
    }

namespace model_standin {

template <class T>
HRESULT GetValue(const Node& node, const wchar_t* name, long index, T* value) noexcept {
    using Stored = std::conditional_t<std::is_same_v<T, BSTR>, std::wstring, T>;
    return com::Guard([&] { return com::Return(node.Read<Stored>({name, index}), value); });
}

template <class T>
HRESULT PutValue(Node& node, const wchar_t* name, long index, const T& value) noexcept {
    return com::Guard([&] {
        if constexpr (std::is_same_v<T, BSTR>) {
            node.Write({name, index}, std::wstring(com::View(value)));
        } else {
            node.Write({name, index}, value);
        }
        return S_OK;
    });
}

// Hands out a copy in task memory.
template <class T>
HRESULT GetArray(const Node& node, const wchar_t* name, long index, long* count, T** values) noexcept {
    return com::Guard([&] {
        if (!count || !values) return E_POINTER;
        *count = 0;
        *values = nullptr;
        const auto stored = node.Read<std::vector<T>>({name, index});
        if (stored.empty()) return S_OK;
        *values = static_cast<T*>(CoTaskMemAlloc(stored.size() * sizeof(T)));
        if (!*values) return E_OUTOFMEMORY;
        std::ranges::copy(stored, *values);
        return com::Return(stored.size(), count);
    });
}

template <class T>
HRESULT PutArray(Node& node, const wchar_t* name, long index, long count, const T* values) noexcept {
    if (count < 0 || (count > 0 && !values)) return E_INVALIDARG;
    return com::Guard([&] { return PutValue(node, name, index, std::vector<T>(values, values + count)); });
}

// Throws com::Error for anything but a byte array.
inline com::Bytes BytesIn(const VARIANT* value) {
    if (!value) throw com::Error(E_POINTER);
    com::Bytes bytes;
    com::ThrowIfFailed(com::VariantArrayToBytes(*value, bytes));
    return bytes;
}

inline HRESULT ReturnBytes(std::span<const BYTE> bytes, VARIANT* value) {
    if (!value) return E_POINTER;
    *value = com::Variant::ByteArray(bytes).Detach();
    return S_OK;
}

}  // namespace model_standin
