// BSTRs, which exist only at the COM boundary.
#pragma once

#include <windows.h>

#include <string_view>

#include "com/handle.h"

namespace com {

// The text of a BSTR up to its first NUL; a null BSTR is the empty text. Windows would stop at that NUL, so
// checks on a name and its use agree, and the view's data() may be passed on as a C string.
inline std::wstring_view View(BSTR text) noexcept {
    return text ? text : L"";
}

// Owns a BSTR.
class Bstr : public Unique<BSTR, SysFreeString> {
public:
    Bstr() noexcept = default;

    // Never null, even for an empty text. Throws std::bad_alloc.
    explicit Bstr(std::wstring_view text);

    std::wstring_view View() const noexcept { return com::View(Get()); }
};

}  // namespace com
