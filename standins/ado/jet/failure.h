#pragma once

#include <string>
#include <string_view>

#include "com/result.h"
#include "com/text.h"
#include "idl/ado.h"

// After the Windows headers, which it needs.
#include <oledberr.h>

namespace jet {

inline constexpr HRESULT kSyntaxError = DB_E_ERRORSINCOMMAND;

// A caller of ADO gets the code; the reason is for whoever makes or fills a catalogue.
class Failure : public com::Error {
public:
    Failure(HRESULT code, std::wstring_view reason) : Error(code), reason_(com::ToNarrow(reason, CP_UTF8)) {}

    const char* what() const noexcept override { return reason_.c_str(); }

private:
    std::string reason_;
};

}  // namespace jet
