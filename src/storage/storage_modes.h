// The ways in which compound files and their elements are opened.
#pragma once

#include <windows.h>

namespace vantrel {

// Replaces what exists under the name.
constexpr DWORD kCreateMode = STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE;

constexpr DWORD ExclusiveMode(bool readOnly) noexcept {
    return STGM_SHARE_EXCLUSIVE | (readOnly ? STGM_READ : STGM_READWRITE);
}

}  // namespace vantrel
