#pragma once

#include <windows.h>

#include "com/ptr.h"
#include "com/variant.h"

namespace com {

// Property values in a stream, as containers store ActiveX controls. A value is its VARTYPE and then a
// number's bytes, a text's length in bytes with the text and its NUL, or an object's class id and own data.
// Every failure throws Error.
class PropertyStream {
public:
    explicit PropertyStream(IStream& stream) noexcept : stream_(stream) {}

    template <class T>
    T Read() {
        T value;
        ReadBytes(&value, sizeof(value));
        return value;
    }

    template <class T>
    void Write(const T& value) {
        WriteBytes(&value, sizeof(value));
    }

    // The stream may come from a web page, so the only objects that it can have made are fonts and pictures.
    Variant ReadValue();
    void WriteValue(const VARIANT& value);

private:
    void ReadBytes(void* bytes, ULONG count);
    void WriteBytes(const void* bytes, ULONG count);
    Variant ReadText();
    Variant ReadObject();
    void WriteObject(IUnknown* object);

    IStream& stream_;
};

// An independent copy of a font or a picture; null for null. Throws Error.
ComPtr<IDispatch> CopyStockObject(IDispatch* object);

}  // namespace com
