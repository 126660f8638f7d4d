#include "com/control/persistent_control.h"

#include <olectl.h>

#include <algorithm>
#include <vector>

#include "com/control/property_stream.h"
#include "com/dispatch_call.h"
#include "com/out.h"

namespace com {
namespace {

// Leads the stream. All versions have the same layout, so it is not looked at.
constexpr DWORD kStreamVersion = 0x0300;
constexpr wchar_t kStreamName[] = L"Contents";

constexpr struct {
    const wchar_t* name;
    LONG SIZE::*member;
} kExtentProperties[] = {{L"_cx", &SIZE::cx}, {L"_cy", &SIZE::cy}};

constexpr CLSID StockPage(ULONG first) noexcept {
    return {first, 0x8120, 0x11CF, {0x89, 0x9F, 0x00, 0xAA, 0x00, 0x68, 0x8B, 0x10}};
}

constexpr CLSID kStockFontPage = StockPage(0x7EBDAAE0);
constexpr CLSID kStockColorPage = StockPage(0x7EBDAAE1);
constexpr CLSID kStockPicturePage = StockPage(0x7EBDAAE2);

const CLSID* PageOf(DISPID property) noexcept {
    switch (property) {
        case DISPID_BACKCOLOR:
        case DISPID_BORDERCOLOR:
        case DISPID_FILLCOLOR:
        case DISPID_FORECOLOR: return &kStockColorPage;
        case DISPID_FONT: return &kStockFontPage;
        case DISPID_MOUSEICON:
        case DISPID_PICTURE: return &kStockPicturePage;
        default: return nullptr;
    }
}

// Asks for the type of `like`, which tells a bag of texts how to read its text.
bool ReadFromBag(IPropertyBag& bag, const wchar_t* name, IErrorLog* log, VARTYPE like, Variant& value) {
    value.Put()->vt = like;
    return SUCCEEDED(bag.Read(name, &value, log));
}

}  // namespace

STDMETHODIMP PersistentControl::GetClassID(CLSID* id) {
    return Return(Class().id, id);
}

Variant PersistentControl::ValueOf(const PersistedProperty& property) {
    Variant value;
    ThrowIfFailed(GetProperty(TryAs<IDispatch>(Identity()).Get(), property.id, value));
    return value;
}

void PersistentControl::Restore(const PersistedProperty& property, const Variant& value) noexcept {
    // Refusals are expected: the window handle is read-only, and a combo box takes no empty text.
    PutProperty(TryAs<IDispatch>(Identity()).Get(), property.id, value);
}

STDMETHODIMP PersistentControl::Load(IStream* stream) {
    if (!stream) return E_POINTER;
    const auto alive = KeepAlive();
    return Guard([&] {
        PropertyStream source(*stream);
        source.Read<DWORD>();
        const SIZE extent = source.Read<SIZE>();
        const auto properties = Class().properties;
        std::vector<Variant> values(properties.size());
        for (Variant& value : values) value = source.ReadValue();

        StoreExtent(extent);
        for (size_t i = 0; i < values.size(); ++i) Restore(properties[i], values[i]);
        dirty_ = false;
        return S_OK;
    });
}

STDMETHODIMP PersistentControl::Save(IStream* stream, BOOL clearDirty) {
    if (!stream) return E_POINTER;
    return Guard([&] {
        PropertyStream target(*stream);
        target.Write(kStreamVersion);
        target.Write(Extent());
        for (const PersistedProperty& property : Class().properties) target.WriteValue(ValueOf(property));
        if (clearDirty) dirty_ = false;
        return S_OK;
    });
}

STDMETHODIMP PersistentControl::GetSizeMax(ULARGE_INTEGER* size) {
    if (!size) return E_POINTER;
    ComPtr<IStream> trial;
    RETURN_IF_FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &trial));
    RETURN_IF_FAILED(Save(trial.Get(), FALSE));
    return trial->Seek({}, STREAM_SEEK_CUR, size);
}

STDMETHODIMP PersistentControl::Load(IStorage* storage) {
    if (!storage) return E_POINTER;
    ComPtr<IStream> stream;
    RETURN_IF_FAILED(storage->OpenStream(kStreamName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream));
    return Load(stream.Get());
}

STDMETHODIMP PersistentControl::Save(IStorage* storage, BOOL sameAsLoad) {
    if (!storage) return E_POINTER;
    ComPtr<IStream> stream;
    RETURN_IF_FAILED(storage->CreateStream(kStreamName, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE,
                                           0, 0, &stream));
    return Save(stream.Get(), sameAsLoad);
}

STDMETHODIMP PersistentControl::Load(IPropertyBag* bag, IErrorLog* log) {
    if (!bag) return E_POINTER;
    const auto alive = KeepAlive();
    return Guard([&] {
        Variant value;
        SIZE extent = Extent();
        for (const auto& [name, member] : kExtentProperties) {
            if (ReadFromBag(*bag, name, log, VT_UI4, value)) Convert(value, extent.*member);
        }
        StoreExtent(extent);

        for (const PersistedProperty& property : Class().properties) {
            if (ReadFromBag(*bag, property.name, log, ValueOf(property).vt, value)) Restore(property, value);
        }
        dirty_ = false;
        return S_OK;
    });
}

STDMETHODIMP PersistentControl::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) {
    if (!bag) return E_POINTER;
    return Guard([&] {
        for (const auto& [name, member] : kExtentProperties) {
            Variant value(Extent().*member);
            value.vt = VT_UI4;
            RETURN_IF_FAILED(bag->Write(name, &value));
        }
        for (const PersistedProperty& property : Class().properties) {
            Variant value = ValueOf(property);
            // A bag has no way to write down a font or a picture that is not there.
            if ((value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) && !value.punkVal) continue;
            RETURN_IF_FAILED(bag->Write(property.name, &value));
        }
        if (clearDirty) dirty_ = false;
        return S_OK;
    });
}

STDMETHODIMP PersistentControl::GetPages(CAUUID* pages) {
    RETURN_IF_FAILED(Return(CAUUID{}, pages));
    return Guard([&] {
        std::vector<CLSID> found;
        for (const PersistedProperty& property : Class().properties) {
            const CLSID* page = PageOf(property.id);
            if (page && std::ranges::count(found, *page) == 0) found.push_back(*page);
        }
        if (found.empty()) return S_OK;

        pages->pElems = static_cast<CLSID*>(CoTaskMemAlloc(found.size() * sizeof(CLSID)));
        if (!pages->pElems) return E_OUTOFMEMORY;
        std::ranges::copy(found, pages->pElems);
        pages->cElems = found.size();
        return S_OK;
    });
}

}  // namespace com
