// A message as bytes. docs/wire_protocol.md shows the layout.
#pragma once

#include "communication/message.h"

namespace Tessfeld::Communication {

// Parts that nest deeper fail the read: a peer could otherwise exhaust the stack.
inline constexpr int kMaxPartLevels = 64;

// False, with `bytes` empty, when memory runs out.
bool SerializeMessage(const Message& message, Bytes& bytes) noexcept;

// Reads the message at the start of the bytes. A failure leaves the default message.
bool DeserializeMessage(ByteView bytes, Message& message) noexcept;

// The data of a string part. What holds no whole string decodes as "Not a string!".
Bytes EncodeString(std::wstring_view text);
std::wstring DecodeString(ByteView data);

}  // namespace Tessfeld::Communication
