#pragma once

#include <cstdlib>
#include <string>

namespace vantrel::test {

// How often a test repeats its work: `brief` times, unless the environment variable asks for a long run.
inline unsigned RunLength(const char* variable, unsigned brief) {
    const char* asked = std::getenv(variable);
    return asked ? std::stoul(asked) : brief;
}

}  // namespace vantrel::test
