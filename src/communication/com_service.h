// The Windows service through which all clients reach each other.
#pragma once

namespace Tessfeld::Communication {

inline constexpr wchar_t kComServiceName[] = L"TessfeldComService";

bool IsComServiceRunning() noexcept;

// Starts the service if it is stopped. False when that fails, and when it is neither stopped nor running.
bool EnsureComServiceRunning() noexcept;

}  // namespace Tessfeld::Communication
