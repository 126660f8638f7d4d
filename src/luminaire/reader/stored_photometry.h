#pragma once

#include <string>

#include "com/variant.h"

namespace vantrel {

// A photometric file that a catalogue keeps in a text column, as the bytes that the object model loads:
// UTF-16, which it knows by the byte-order mark.
inline com::Variant StoredPhotometryBytes(std::wstring text) {
    constexpr wchar_t kMark = 0xFEFF, kSwappedMark = 0xFFFE;
    if (!text.starts_with(kMark) && !text.starts_with(kSwappedMark)) text.insert(text.begin(), kMark);
    return com::Variant::ByteArray(
        {reinterpret_cast<const BYTE*>(text.data()), text.size() * sizeof(wchar_t)});
}

}  // namespace vantrel
