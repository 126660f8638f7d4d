// The protocol's version. Peers tell each other theirs, and none compares them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tessfeld::Communication {

using Version = std::array<uint32_t, 4>;

inline constexpr Version kProtocolVersion = {1, 1, 1, 179};

std::wstring FormatVersion(const Version& version);

// Anything but four decimal numbers between dots gives 0.0.0.0.
Version ParseVersion(std::wstring_view text) noexcept;

}  // namespace Tessfeld::Communication
