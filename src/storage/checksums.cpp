/*
 * Computes CRC-32 byte by byte from a table built at compile time, and leaves MD5 to Crypto++.
 */
#include "storage/checksums.h"

#include <array>
#include <span>

#include <cryptopp/md5.h>
#include <fmt/xchar.h>

namespace vantrel {
namespace {

// Crypto++'s CRC-32 cannot continue from a given value.
constexpr std::array<DWORD, 256> kCrcTable = [] {
    std::array<DWORD, 256> table{};
    for (DWORD index = 0; index < table.size(); ++index) {
        DWORD value = index;
        // Works from the low bit upwards, so the polynomial is in its reflected form.
        for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ (value & 1 ? 0xEDB88320 : 0);
        table[index] = value;
    }
    return table;
}();

}  // namespace

DWORD CalcCrc32(const void* buffer, size_t size, DWORD crc) noexcept {
    if (!buffer) return 0;
    // Undoes the final inversion of the previous call, so the CRC of "a" passed on with "b" gives
    // that of "ab".
    crc = ~crc;
    for (const BYTE next : std::span(static_cast<const BYTE*>(buffer), size)) {
        crc = kCrcTable[(crc ^ next) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

std::wstring ComputeMD5Hex(const void* buffer, size_t size) {
    std::array<BYTE, CryptoPP::Weak::MD5::DIGESTSIZE> digest;
    CryptoPP::Weak::MD5().CalculateDigest(digest.data(), static_cast<const BYTE*>(buffer), size);
    // Padding to two digits keeps the length fixed: byte 0x0a becomes "0a".
    return fmt::format(L"{:02x}", fmt::join(digest, L""));
}

}  // namespace vantrel
