// GoogleTest and GoogleMock, with assertions that show an HRESULT in hexadecimal.
#pragma once

#include <windows.h>

#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantrel::test {

struct Hr {
    HRESULT code;

    bool operator==(const Hr&) const = default;
    friend void PrintTo(Hr result, std::ostream* out) { *out << "0x" << std::hex << result.code << std::dec; }
};

}  // namespace vantrel::test

#define EXPECT_HR(call, expected) EXPECT_EQ(::vantrel::test::Hr{call}, ::vantrel::test::Hr{HRESULT(expected)})
#define ASSERT_HR(call, expected) ASSERT_EQ(::vantrel::test::Hr{call}, ::vantrel::test::Hr{HRESULT(expected)})

// Exactly S_OK.
#define EXPECT_OK(call) EXPECT_HR(call, S_OK)
#define ASSERT_OK(call) ASSERT_HR(call, S_OK)
