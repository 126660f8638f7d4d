// Saving a control and loading another from it, as containers do.
#pragma once

#include <windows.h>

#include <ocidl.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "com/dispatch_call.h"
#include "com/object.h"
#include "support/objects.h"

namespace vantrel::test {

// Keeps what it is given as a page does: numbers as texts.
class Bag final : public com::Object<Bag, IPropertyBag> {
public:
    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override {
        const auto found = values.find(name);
        if (found == values.end()) return E_INVALIDARG;
        return VariantChangeType(value, &found->second, 0, std::exchange(value->vt, VT_EMPTY));
    }

    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override {
        names.push_back(name);
        return VariantChangeType(values[name].Put(), value, 0,
                                 value->vt == VT_DISPATCH ? VT_DISPATCH : VT_BSTR);
    }

    std::vector<std::wstring> names;
    std::map<std::wstring, com::Variant> values;
};

inline ComPtr<IStream> Saved(const ComPtr<IDispatch>& control) {
    ComPtr<IStream> stream;
    Require(CreateStreamOnHGlobal(nullptr, TRUE, &stream));
    Require(As<IPersistStreamInit>(control)->Save(stream.Get(), TRUE));
    Require(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    return stream;
}

using Copy = void (*)(const ComPtr<IDispatch>& from, const ComPtr<IDispatch>& to);

// Through a stream, a storage and a property bag.
inline constexpr Copy kWaysToCopy[] = {
    [](const auto& from, const auto& to) { Require(As<IPersistStreamInit>(to)->Load(Saved(from).Get())); },
    [](const auto& from, const auto& to) {
        ComPtr<IStorage> storage;
        Require(StgCreateDocfile(nullptr,
                                 STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_DELETEONRELEASE,
                                 0, &storage));
        Require(As<IPersistStorage>(from)->Save(storage.Get(), TRUE));
        Require(As<IPersistStorage>(to)->Load(storage.Get()));
    },
    [](const auto& from, const auto& to) {
        const auto bag = com::Make<Bag>();
        Require(As<IPersistPropertyBag>(from)->Save(bag.Get(), TRUE, TRUE));
        Require(As<IPersistPropertyBag>(to)->Load(bag.Get(), nullptr));
    },
};

inline std::wstring TextOf(const ComPtr<IDispatch>& object, const wchar_t* property) {
    com::Variant value;
    std::wstring text;
    Require(com::GetProperty(object.Get(), property, value));
    Require(com::Convert(value, text));
    return text;
}

}  // namespace vantrel::test
