/*
 * Compares frames with stored bytes in both directions, opens a protected frame with and without
 * its key, and tries payload sizes around the limits. HeaderOf takes the place of a pipe by
 * feeding ReadFrameHeader from memory.
 */
#include "communication/frame_format.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "frame/deployment.h"
#include "known_bytes.h"
#include "messages.h"
#include "support/assertions.h"

namespace Tessfeld::Communication {
namespace {

// The stream must hold at least a whole header: the callback copies whatever is asked for and
// reports success.
std::optional<FrameHeader> HeaderOf(ByteView stream) {
    return ReadFrameHeader([&](std::span<uint8_t> field) {
        std::memcpy(field.data(), stream.data(), field.size());
        stream = stream.subspan(field.size());
        return true;
    });
}

TEST(Frame, IsWrittenAsTheKnownBytes) {
    const Frame frame = BuildFrame(Message(MessageType::Alive), false, {}).value();
    Bytes written;
    Append(written, BytesOf(&frame.header));
    Append(written, frame.payload);
    EXPECT_EQ(written, known::kAliveFrame);
}

TEST(Frame, KnownProtectedBytesOpenWithTheirKeyAlone) {
    if (!std::ranges::equal(vantrel::deployment::kInitialisationVector, known::kVectorOfProtectedFrame))
        GTEST_SKIP() << "The bytes were made with the development initialisation vector.";
    Bytes key(32);
    std::iota(key.begin(), key.end(), 0);
    const Bytes& bytes = known::kProtectedFrame;
    const Frame frame{HeaderOf(bytes).value(), {bytes.begin() + 48, bytes.end()}};

    EXPECT_EQ(Show(OpenFrame(frame, key)), Show(SampleMessage()));
    EXPECT_EQ(Show(OpenFrame(frame, {})), "nothing");
    EXPECT_EQ(BuildFrame(SampleMessage(), true, key).value().header.encrypted, 1u);
    EXPECT_FALSE(BuildFrame(SampleMessage(), true, {}));
}

TEST(Frame, CarriesFromOneByteTo128MiB) {
    for (const uint32_t size : {0u, 1u, 128u << 20, (128u << 20) + 1, 0x7FFFFFFFu, 0x80000000u}) {
        FrameHeader header = HeaderOf(known::kAliveFrame).value();
        header.payloadSize = size;
        // The checksum covers the 44 bytes before it and must match the new size. Otherwise the
        // header would be refused for its checksum, and the size would go untested.
        header.crc = ComputeCrc32(BytesOf(&header).first(44));
        EXPECT_EQ(HeaderOf(BytesOf(&header)).has_value(), size == 1 || size == 128 << 20) << size;
    }
    Message large(MessageType::UnknownData);
    // The data alone would just fit; the name and lengths around it take the message over the
    // limit.
    large.AddBinary(L"Data", Bytes(128 << 20));
    EXPECT_FALSE(BuildFrame(large, false, {}).has_value());
}

}  // namespace
}  // namespace Tessfeld::Communication
