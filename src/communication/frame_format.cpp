/*
 * Builds a frame by serializing a message, encrypting it if asked, and describing the resulting
 * bytes in a header. Reading goes the other way in two steps: the header is read and checked
 * first, then the payload is checked, decrypted and parsed.
 */
#include "communication/frame_format.h"

#include <cstddef>
#include <utility>

#include "communication/message_format.h"

namespace Tessfeld::Communication {
namespace {

constexpr std::array<uint32_t, 4> kPattern = {0x55555555, 0x55555555, 0x55555555, 0xFFFFFFFF};

uint32_t HeaderCrc(const FrameHeader& header) {
    // Covers the first 44 bytes: pattern 16, flag 4, size 4 and digest 20. The other fields must
    // therefore be set before.
    return ComputeCrc32(BytesOf(&header).first(offsetof(FrameHeader, crc)));
}

FrameHeader BuildFrameHeader(ByteView payload, bool encrypted) {
    FrameHeader header{kPattern, encrypted, payload.size(), ComputeSha1(payload), 0};
    header.crc = HeaderCrc(header);
    return header;
}

}  // namespace

std::optional<Frame> BuildFrame(const Message& message, bool encrypt, ByteView sessionKey) {
    std::optional<Bytes> payload(std::in_place);
    if (!SerializeMessage(message, *payload) || payload->size() > kMaxPayloadSize) return {};
    if (encrypt) payload = ProtectPayload(sessionKey, *payload);
    if (!payload) return {};
    // Braces evaluate from left to right, so the header is computed before the payload is moved
    // away.
    return Frame{BuildFrameHeader(*payload, encrypt), std::move(*payload)};
}

std::optional<FrameHeader> ReadFrameHeader(const std::function<bool(std::span<uint8_t>)>& read) {
    const auto readField = [&](auto& field) { return read(WritableBytesOf(&field)); };

    FrameHeader header{};
    for (size_t i = 0; i < kPattern.size(); ++i) {
        if (!readField(header.pattern[i]) || header.pattern[i] != kPattern[i]) return {};
    }
    if (!readField(header.encrypted) || !readField(header.payloadSize)) return {};
    // Tested before the caller can allocate for it. Zero is never valid, since even a message
    // without parts takes 13 bytes.
    if (header.payloadSize == 0 || header.payloadSize > kMaxPayloadSize) return {};
    if (!readField(header.payloadDigest) || !readField(header.crc)) return {};
    if (header.crc != HeaderCrc(header)) return {};
    return header;
}

std::optional<Message> OpenFrame(Frame frame, ByteView sessionKey) {
    // The digest is of the bytes as sent, so it is checked before decryption.
    if (ComputeSha1(frame.payload) != frame.header.payloadDigest) return {};

    std::optional<Bytes> payload = std::move(frame.payload);
    if (frame.header.encrypted) payload = UnprotectPayload(sessionKey, *payload);

    Message message;
    if (!payload || !DeserializeMessage(*payload, message)) return {};
    return message;
}

}  // namespace Tessfeld::Communication
