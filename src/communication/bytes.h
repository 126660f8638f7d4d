// Bytes as they travel. Numbers and texts are little-endian on the wire, as they are in memory.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

namespace Tessfeld::Communication {

static_assert(std::endian::native == std::endian::little && sizeof(wchar_t) == 2);

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

template <class T>
ByteView BytesOf(const T* first, size_t count = 1) noexcept {
    return {reinterpret_cast<const uint8_t*>(first), count * sizeof(T)};
}

template <class T>
std::span<uint8_t> WritableBytesOf(T* first, size_t count = 1) noexcept {
    return {reinterpret_cast<uint8_t*>(first), count * sizeof(T)};
}

inline void Append(Bytes& out, ByteView bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

template <std::integral Number>
void AppendNumber(Bytes& out, Number value) {
    Append(out, BytesOf(&value));
}

}  // namespace Tessfeld::Communication
