// Short ways to create the registered classes and to talk to them.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>

#include <fmt/format.h>

#include "com/bstr.h"
#include "com/module.h"
#include "com/ptr.h"
#include "com/variant.h"

namespace vantrel::test {

// Throws when a step that only prepares the test fails.
inline void Require(HRESULT result, std::source_location where = std::source_location::current()) {
    if (SUCCEEDED(result)) return;
    throw std::runtime_error(fmt::format("{}:{}: failed with 0x{:08X}", where.file_name(), where.line(),
                                         static_cast<ULONG>(result)));
}

template <class I>
ComPtr<I> Create(REFCLSID classId, std::source_location where = std::source_location::current()) {
    ComPtr<I> object;
    Require(com::CreateInstance(classId, object), where);
    return object;
}

template <class I, class T>
ComPtr<I> As(const ComPtr<T>& object, std::source_location where = std::source_location::current()) {
    ComPtr<I> result;
    Require(object ? object.As(&result) : E_POINTER, where);
    return result;
}

// A BSTR argument that lives to the end of the statement: `database->OpenFile(B(path), 2057)`.
class B : com::Bstr {
public:
    explicit B(std::wstring_view text) : Bstr(text) {}
    operator BSTR() const noexcept { return Get(); }
};

// The value of a property that is expected to answer, as in `Get(page, &IHTMLPropertyPage::get_URL)`. A BSTR
// comes back as a std::wstring, a VARIANT as a com::Variant, an interface as a ComPtr.
template <class T, class I, class... Parameters, class... Indexes>
auto Get(const ComPtr<T>& object, HRESULT (STDMETHODCALLTYPE I::*getter)(Parameters...),
         Indexes&&... indexes) {
    using Value = std::remove_pointer_t<std::tuple_element_t<sizeof...(Indexes), std::tuple<Parameters...>>>;
    const auto read = [&](Value* out) { Require((object.Get()->*getter)(indexes..., out)); };

    if constexpr (std::is_same_v<Value, BSTR>) {
        com::Bstr text;
        read(text.Put());
        return std::wstring(text.View());
    } else if constexpr (std::is_convertible_v<Value, IUnknown*>) {
        ComPtr<std::remove_pointer_t<Value>> reference;
        read(reference.GetAddressOf());
        return reference;
    } else {
        std::conditional_t<std::is_same_v<Value, VARIANT>, com::Variant, Value> value{};
        read(&value);
        return value;
    }
}

// What the DllCanUnloadNow of the loaded KVXVantrel.dll answers.
inline HRESULT CanVantrelUnload() {
    const auto canUnload =
        com::FindExport<HRESULT WINAPI()>(GetModuleHandleW(L"KVXVantrel.dll"), "DllCanUnloadNow");
    return canUnload ? canUnload() : E_UNEXPECTED;
}

}  // namespace vantrel::test
