#include "com/result.h"

#include <new>
#include <stdexcept>

namespace com {

HRESULT LastError() noexcept {
    const DWORD code = GetLastError();
    return code == ERROR_SUCCESS ? E_FAIL : FromWin32(code);
}

HRESULT ResultOfCurrentException() noexcept {
    try {
        throw;
    } catch (const Error& error) {
        // File archives throw plain Win32 codes, which would pass for successes.
        const HRESULT result = FromWin32(error.Code());
        return FAILED(result) ? result : E_UNEXPECTED;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::length_error&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace com
