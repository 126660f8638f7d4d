// Checksums that name data by its contents. Neither protects against tampering.
#pragma once

#include <windows.h>

#include <string>

namespace vantrel {

// The standard CRC-32, continued from an earlier result or started with 0. A null buffer gives 0 whatever
// `crc` is: mind the data() of an empty vector.
DWORD CalcCrc32(const void* buffer, size_t size, DWORD crc = 0) noexcept;

// 32 lower-case hexadecimal digits.
std::wstring ComputeMD5Hex(const void* buffer, size_t size);

}  // namespace vantrel
