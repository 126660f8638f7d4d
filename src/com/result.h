// How failures travel: as HRESULTs, and inside the library also as exceptions, which Guard turns back.
#pragma once

#include <windows.h>

#include <exception>

#define RETURN_IF_FAILED(expression)                                               \
    do {                                                                           \
        if (const HRESULT result_ = (expression); FAILED(result_)) return result_; \
    } while (false)

namespace com {

// A failure on its way through code that returns no HRESULT.
class Error : public std::exception {
public:
    explicit Error(HRESULT code) noexcept : code_(code) {}

    HRESULT Code() const noexcept { return code_; }
    const char* what() const noexcept override { return "COM error"; }

private:
    HRESULT code_;
};

inline void ThrowIfFailed(HRESULT result) {
    if (FAILED(result)) throw Error(result);
}

// HRESULT_FROM_WIN32, which as a macro evaluates its argument more than once.
constexpr HRESULT FromWin32(DWORD code) noexcept {
    return HRESULT_FROM_WIN32(code);
}

// The failure of the Win32 call just made. Never a success, even if that call set no error.
HRESULT LastError() noexcept;

// The HRESULT for the exception being handled; call it only inside a catch block.
HRESULT ResultOfCurrentException() noexcept;

// Runs `body`, which returns an HRESULT, and lets no exception out. It goes round whatever can throw in a COM
// method, a window procedure or a thread.
template <class Body>
HRESULT Guard(Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return ResultOfCurrentException();
    }
}

}  // namespace com
