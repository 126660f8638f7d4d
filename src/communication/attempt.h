#pragma once

#include <type_traits>

namespace Tessfeld::Communication {

// Runs `body` and lets no exception out. The framework reports every failure as false, nothing or an empty
// value, and that is what an exception becomes.
template <class Body>
std::invoke_result_t<Body> Attempt(Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return std::invoke_result_t<Body>();
    }
}

}  // namespace Tessfeld::Communication
