// The frame in which a message crosses a pipe. docs/wire_protocol.md shows the layout.
#pragma once

#include <functional>
#include <optional>

#include "communication/cryptography.h"
#include "communication/message.h"

namespace Tessfeld::Communication {

// As it lies on the wire.
struct FrameHeader {
    std::array<uint32_t, 4> pattern;
    uint32_t encrypted;
    uint32_t payloadSize;
    Sha1Digest payloadDigest;
    uint32_t crc;  // of all that stands before it
};
static_assert(sizeof(FrameHeader) == 48);

// The most that a frame carries before the handshake has given a session key. The largest message until then,
// "ConnectionRequest", takes 1,069 bytes.
inline constexpr size_t kMaxHandshakePayloadSize = 8 << 10;

struct Frame {
    FrameHeader header;
    Bytes payload;
};

// Nothing when the message is too large, or is to be encrypted without a key.
std::optional<Frame> BuildFrame(const Message& message, bool encrypt, ByteView sessionKey);

// Takes bytes from `read`, which fills its argument or fails, and gives up at the first word that cannot be
// part of a header. Calling it again and again brings a stream back into step, four bytes at a time.
std::optional<FrameHeader> ReadFrameHeader(const std::function<bool(std::span<uint8_t>)>& read);

// Nothing when the payload is not what the header describes, or holds no message.
std::optional<Message> OpenFrame(Frame frame, ByteView sessionKey);

}  // namespace Tessfeld::Communication
