// The cryptography of the protocol. A function that fails, or is given an empty input, returns nothing.
#pragma once

#include <array>
#include <optional>

#include "communication/bytes.h"

namespace Tessfeld::Communication {

// The most that a frame carries, packed or unpacked: a peer must not use up a 32-bit address space.
inline constexpr size_t kMaxPayloadSize = 128 << 20;

using Sha1Digest = std::array<uint8_t, 20>;

uint32_t ComputeCrc32(ByteView bytes);
Sha1Digest ComputeSha1(ByteView bytes);

// gzip, then Twofish in CBC mode with PKCS #7 padding; and the way back.
std::optional<Bytes> ProtectPayload(ByteView sessionKey, ByteView payload) noexcept;
std::optional<Bytes> UnprotectPayload(ByteView sessionKey, ByteView protectedPayload) noexcept;

std::optional<Bytes> GenerateRandomBytes(size_t count) noexcept;
std::optional<Bytes> GenerateSessionKey() noexcept;

struct RsaKeyPair {
    Bytes publicKey;   // X.509 SubjectPublicKeyInfo, DER
    Bytes privateKey;  // PKCS #8 PrivateKeyInfo, DER
};

std::optional<RsaKeyPair> GenerateRsaKeyPair() noexcept;

// RSASSA-PKCS1-v1_5 with SHA-1.
std::optional<Bytes> SignData(ByteView privateKey, ByteView data) noexcept;
bool VerifySignature(ByteView publicKey, ByteView data, ByteView signature) noexcept;

// RSAES-OAEP with SHA-1.
std::optional<Bytes> RsaOaepEncrypt(ByteView publicKey, ByteView plaintext) noexcept;
std::optional<Bytes> RsaOaepDecrypt(ByteView privateKey, ByteView ciphertext) noexcept;

}  // namespace Tessfeld::Communication
