/*
 * Checks the byte format of messages, the lookup of their parts and the parsing of version
 * numbers. Stored bytes are written and read back, then bytes put together by hand show which
 * oddities the reader tolerates and which make it fail. Show turns the outcome into one line of
 * text for comparison.
 */
#include "communication/message.h"

#include "communication/message_format.h"
#include "communication/version.h"
#include "known_bytes.h"
#include "messages.h"
#include "support/assertions.h"

namespace Tessfeld::Communication {
namespace {

using known::Hex;

Bytes Serialized(const Message& message) {
    Bytes bytes;
    EXPECT_TRUE(SerializeMessage(message, bytes));
    return bytes;
}

TEST(Message, IsWrittenAndReadAsTheKnownBytes) {
    EXPECT_EQ(Serialized(Message(MessageType::Alive)), Hex("90010000 00 01000000 00000000"));
    EXPECT_EQ(Serialized(SampleMessage()), known::kSampleMessage);

    Message read;
    ASSERT_TRUE(DeserializeMessage(known::kSampleMessage, read));
    EXPECT_EQ(Serialized(read), known::kSampleMessage);
    EXPECT_EQ(read.GetString(L"ID"), L"aü");
    EXPECT_EQ(read.FindPart(L"N")->GetInt(), -2);
    EXPECT_EQ(read.FindPart(L"L")->GetInt64(), 0x0102030405060708);
    // A 64-bit part gives 0 through GetInt, not its lower half.
    EXPECT_EQ(read.FindPart(L"L")->GetInt(), 0);
    EXPECT_EQ(read.FindPart(L"N")->GetString(), L"Not a string!");
    EXPECT_EQ(read.FindPart(L"P")->FindChild(L"C")->Data(), Bytes{1});
}

TEST(Message, FindsPartsByExactNameAndIndex) {
    Message message(MessageType::Hello);
    EXPECT_EQ(message.AddString(L"", L"nameless"), nullptr);
    const MessagePart* first = message.AddString(L"Flag", L"a");
    message.AddStringLuminaire(L"flag");
    message.AddStrings(L"Flag", {L"b", L"c"});

    EXPECT_EQ(message.FindPart(L"Flag"), first);
    // The index counts parts of this exact name: a, b and c are 0, 1 and 2, and "flag" is not
    // among them.
    EXPECT_EQ(message.FindPart(L"Flag", 2)->GetString(), L"c");
    EXPECT_EQ(message.FindPart(L"Flag", 3), nullptr);
    message.RemoveParts(L"Flag");
    EXPECT_EQ(Show(message), "100 flag='Luminaire'");
}

TEST(Message, OddBytesAreReadAndDamagedOnesAreNot) {
    // In little-endian order: type 400, one byte, 4 more bytes, a count of 1, and the first field
    // of that part, its total size. Zero is wrong there and is accepted all the same.
    const std::string oneAlivePart = "90010000 00 01000000 01000000 00000000";
    const std::string namedA = "01000000 4100 04000000 00000000";
    // In the overflow case the name length is 0x80000001, which doubles to 2 in 32 bits. That is
    // just the size of the name that follows, so a check made after doubling would pass.
    const struct {
        const char* what;
        std::string bytes;
        const char* read;
    } cases[] = {
        {"a negative count, and bytes behind", "90010000 01 01000000 00000080 ffff", "400"},
        {"a wrong total size", oneAlivePart + namedA + "01000000 07 00000000", "400 A[1]"},
        {"a nameless part with a child",
         oneAlivePart + "00000000 04000000 00000000 00000000 01000000 00000000" + namedA +
             "00000000 00000000",
         "400"},
        {"a huge data length", oneAlivePart + namedA + "ffffffff 00000000", "0"},
        {"a name length that overflows when doubled",
         oneAlivePart + "01000080 4100 04000000 00000000 00000000 00000000", "0"},
        {"a huge count", "90010000 00 01000000 ffffff7f", "0"},
    };
    for (const auto& [what, bytes, read] : cases) {
        // Starting from a filled message shows that a failed read empties it: "0" stands for type
        // 0 without parts.
        Message message = SampleMessage();
        EXPECT_EQ(DeserializeMessage(Hex(bytes), message), read != std::string("0")) << what;
        EXPECT_EQ(Show(message), read) << what;
    }
    for (size_t size = 0; size < known::kSampleMessage.size(); ++size) {
        Message message;
        EXPECT_FALSE(DeserializeMessage(ByteView(known::kSampleMessage).first(size), message)) << size;
    }
}

TEST(Message, PartsNestNoDeeperThan64Levels) {
    const Bytes parent = Hex("00000000 01000000 4100 04000000 00000000 00000000 01000000");
    // 65 is the first depth to be refused. 200000 levels would exhaust the stack of a reader that
    // recursed without a limit.
    for (const int levels : {64, 65, 200'000}) {
        Bytes bytes = Hex("90010000 00 01000000 01000000");
        for (int level = 0; level < levels; ++level) Append(bytes, parent);
        bytes[bytes.size() - 4] = 0;  // the innermost has no child
        Message message;
        EXPECT_EQ(DeserializeMessage(bytes, message), levels == 64) << levels;
    }
}

TEST(Version, IsFourNumbersOrZero) {
    // "05" is read as 5, and 4294967295 is the largest 32-bit number. One more, as in the last
    // text below, turns the whole version to zeros.
    EXPECT_EQ(ParseVersion(L"3.4.05.4294967295"), (Version{3, 4, 5, 4294967295}));
    for (const wchar_t* text :
         {L"", L"1.2", L"1.2.3.4.5", L"1..3.4", L"1.2.3.-4", L"1.2.3.4x", L"1.2.3.4294967296"})
        EXPECT_EQ(ParseVersion(text), Version{}) << text;
}

}  // namespace
}  // namespace Tessfeld::Communication
