#include "com/control/property_stream.h"

#include <ocidl.h>
#include <olectl.h>

#include <algorithm>
#include <string>

#include "com/bstr.h"

namespace com {
namespace {

ULONG SizeOfNumber(VARTYPE type) {
    switch (type) {
        case VT_EMPTY: return 0;
        case VT_I2:
        case VT_UI2:
        case VT_BOOL: return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT: return 4;
        default: throw Error(DISP_E_BADVARTYPE);
    }
}

}  // namespace

void PropertyStream::ReadBytes(void* bytes, ULONG count) {
    ULONG read = 0;
    ThrowIfFailed(stream_.Read(bytes, count, &read));
    if (read != count) throw Error(STG_E_READFAULT);
}

void PropertyStream::WriteBytes(const void* bytes, ULONG count) {
    ThrowIfFailed(stream_.Write(bytes, count, nullptr));
}

Variant PropertyStream::ReadValue() {
    const auto type = Read<VARTYPE>();
    if (type == VT_BSTR) return ReadText();
    if (type == VT_DISPATCH || type == VT_UNKNOWN) return ReadObject();

    Variant number;
    ReadBytes(&number.lVal, SizeOfNumber(type));
    number.vt = type;
    return number;
}

Variant PropertyStream::ReadText() {
    const auto bytes = Read<ULONG>();
    if (bytes % sizeof(wchar_t) != 0) throw Error(STG_E_READFAULT);

    // In pieces, so that a damaged length runs into the end of the stream and not out of memory.
    constexpr size_t kPiece = 4096;
    std::wstring text;
    for (size_t left = bytes / sizeof(wchar_t); left > 0;) {
        const size_t count = std::min(left, kPiece);
        text.resize(text.size() + count);
        ReadBytes(&text[text.size() - count], count * sizeof(wchar_t));
        left -= count;
    }
    return text.c_str();
}

Variant PropertyStream::ReadObject() {
    const auto classId = Read<CLSID>();
    if (classId == CLSID_NULL) return static_cast<IDispatch*>(nullptr);
    if (classId != CLSID_StdFont && classId != CLSID_StdPicture) throw Error(E_ACCESSDENIED);

    ComPtr<IPersistStream> object;
    ThrowIfFailed(CreateInstance(classId, object));
    ThrowIfFailed(object->Load(&stream_));
    return TryAs<IDispatch>(object.Get()).Get();
}

void PropertyStream::WriteValue(const VARIANT& value) {
    Write(value.vt);
    if (value.vt == VT_BSTR) {
        const std::wstring_view text = View(value.bstrVal);
        const ULONG bytes = (text.size() + 1) * sizeof(wchar_t);
        Write(bytes);
        WriteBytes(text.data(), bytes);
    } else if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) {
        WriteObject(value.punkVal);
    } else {
        WriteBytes(&value.lVal, SizeOfNumber(value.vt));
    }
}

void PropertyStream::WriteObject(IUnknown* object) {
    if (!object) return Write(CLSID_NULL);
    const auto persistent = TryAs<IPersistStream>(object);
    if (!persistent) throw Error(E_NOINTERFACE);
    ThrowIfFailed(OleSaveToStream(persistent.Get(), &stream_));
}

ComPtr<IDispatch> CopyStockObject(IDispatch* object) {
    ComPtr<IStream> memory;
    ThrowIfFailed(CreateStreamOnHGlobal(nullptr, TRUE, &memory));
    PropertyStream stream(*memory.Get());
    stream.WriteValue(Variant(object));
    ThrowIfFailed(memory->Seek({}, STREAM_SEEK_SET, nullptr));
    return stream.ReadValue().pdispVal;
}

}  // namespace com
