/*
 * Checks CRC-32 and MD5 against well-known check values, a CRC carried over from one call to the
 * next, and the results for empty and null input.
 */
#include "storage/checksums.h"

#include "support/assertions.h"

namespace vantrel::test {
namespace {

TEST(Checksums, MatchThePublishedValues) {
    EXPECT_EQ(CalcCrc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(CalcCrc32("456789", 6, CalcCrc32("123", 3)), 0xCBF43926u);
    EXPECT_EQ(CalcCrc32("", 0, 7), 7u);
    EXPECT_EQ(CalcCrc32(nullptr, 4, 7), 0u);

    EXPECT_EQ(ComputeMD5Hex(nullptr, 0), L"d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ComputeMD5Hex("a", 1), L"0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace vantrel::test
