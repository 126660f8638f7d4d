# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_SHARED_MODULE_PREFIX "")

# Windows callers align the stack to four bytes only, hence -mstackrealign beside SSE.
set(CMAKE_CXX_FLAGS "-g1 -msse2 -mfpmath=sse -mstackrealign")
add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)

# Static, so that a binary imports nothing that Windows does not have.
add_link_options(-static -Wl,--gc-sections,--dynamicbase,--nxcompat)

set(VANTREL_WARNINGS -Wall -Wextra -Wimplicit-fallthrough -Werror)

set(VANTREL_SHIPPING_OPTIONS -O2)

# An enumeration may hold any 32-bit value that a COM caller put there, so that check is off.
set(VANTREL_CHECKED_OPTIONS
    -O1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
    -fsanitize=undefined -fno-sanitize=enum -fsanitize-undefined-trap-on-error)
