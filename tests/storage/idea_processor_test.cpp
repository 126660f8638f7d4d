/*
 * Encrypts and decrypts through memory streams and compares the results with fixed bytes, with the
 * input itself for long texts, and with size limits for files that were cut off. A file starts
 * with the length of the plain text in four bytes, lowest first, and the encrypted 8-byte blocks
 * follow.
 */
#include "storage/idea_processor.h"

#include "streams.h"
#include "support/assertions.h"

namespace vantrel::test {
namespace {

std::string Encrypt(std::wstring_view passPhrase, std::string_view plain) {
    const auto encrypted = StreamOf();
    CIDEAProcessor(passPhrase).Encrypt(StreamOf(plain).Get(), encrypted.Get());
    return BytesOf(encrypted);
}

std::string Decrypt(std::wstring_view passPhrase, std::string_view encrypted) {
    const auto plain = StreamOf();
    CIDEAProcessor(passPhrase).Decrypt(StreamOf(encrypted).Get(), plain.Get());
    return BytesOf(plain);
}

// The bytes come from a separate calculation of the published algorithm, not from Crypto++.
TEST(IdeaProcessor, FilesHaveFixedBytes) {
    // A text that fills its last block gets a whole block of padding after it, so the empty text
    // and "12345678" both end in F513B9D117B681E9. The longer pass phrase gives the same bytes as
    // its first eight characters.
    const struct {
        const wchar_t* passPhrase;
        const char* plain;
        const char* hex;
    } cases[] = {
        {L"Lumen123", "", "00000000 F513B9D117B681E9"},
        {L"Lumen123", "12345678", "08000000 097638233C28837F F513B9D117B681E9"},
        {L"Lumen123", "123456789", "09000000 097638233C28837F C4D1D627BBB35989"},
        {L"Lumen123 and more", "", "00000000 F513B9D117B681E9"},
        {L"abc", "12345", "05000000 8D1395025A814B8C"},
        {L"grün", "12345", "05000000 8349DB47826F5381"},
    };
    for (const auto& [passPhrase, plain, hex] : cases) {
        EXPECT_EQ(Encrypt(passPhrase, plain), FromHex(hex)) << hex;
        EXPECT_EQ(Decrypt(passPhrase, FromHex(hex)), plain) << hex;
    }
}

TEST(IdeaProcessor, LongInputIsPaddedOnlyAtItsEnd) {
    // Around a multiple of the pieces in which streams are read.
    for (const size_t size : {512 * 1024 - 1, 512 * 1024, 512 * 1024 + 9}) {
        std::string plain(size, '\0');
        // 251 is prime, so the pattern does not repeat in step with blocks or pieces, and a
        // swapped or repeated piece would show.
        for (size_t i = 0; i < size; ++i) plain[i] = static_cast<char>(i % 251);
        const std::string encrypted = Encrypt(L"key", plain);
        // For 524288 bytes this is 4 + 8 * 65537 = 524300, and for one byte less 524292.
        EXPECT_EQ(encrypted.size(), 4 + 8 * (size / 8 + 1));
        EXPECT_TRUE(Decrypt(L"key", encrypted) == plain) << size;
    }
}

TEST(IdeaProcessor, ATruncatedFileGivesNoMoreThanItsWholeWords) {
    EXPECT_EQ(Decrypt(L"Lumen123", ""), "");
    EXPECT_EQ(Decrypt(L"Lumen123", FromHex("090000")), "");
    EXPECT_EQ(Decrypt(L"Lumen123", FromHex("09000000 09")), "");
    // The length claims far more than there is. One whole block gives 8 bytes, and the 3 bytes
    // after it count as one 2-byte word, hence 10. Only the first 8 have a known value.
    const std::string plain = Decrypt(L"Lumen123", FromHex("FFFFFFFF 097638233C28837F C4D1D6"));
    EXPECT_EQ(plain.size(), 10u);
    EXPECT_TRUE(plain.starts_with("12345678"));
}

}  // namespace
}  // namespace vantrel::test
