/*
 * Checks RSA signing and encryption against stored bytes, and feeds hand-made payloads to
 * UnprotectPayload. PackedZeros writes a gzip stream bit by bit, and Encrypted wraps it without
 * going through ProtectPayload, so that damage can be placed in a chosen layer: checksum, gzip
 * stream, padding or key.
 */
#include "communication/cryptography.h"

#include <cryptopp/filters.h>
#include <cryptopp/modes.h>
#include <cryptopp/twofish.h>

#include "frame/deployment.h"
#include "known_bytes.h"
#include "support/assertions.h"

namespace Tessfeld::Communication {
namespace {

using known::Hex;

const Bytes kKey(32, 7);

Bytes Text(std::string_view text) {
    return {text.begin(), text.end()};
}

Bytes Encrypted(const Bytes& plain) {
    using namespace CryptoPP;
    CBC_Mode<Twofish>::Encryption cipher(kKey.data(), kKey.size(),
                                         vantrel::deployment::kInitialisationVector.data());
    StreamTransformationFilter filter(cipher);
    filter.PutMessageEnd(plain.data(), plain.size());
    Bytes encrypted(filter.MaxRetrievable());
    filter.Get(encrypted.data(), encrypted.size());
    return encrypted;
}

// A gzip stream of 1 + 258 * `copies` zeros, in deflate's fixed codes.
Bytes PackedZeros(size_t copies) {
    Bytes stream = Hex("1f8b0800 00000000 0000");
    size_t position = 0;
    const auto put = [&](std::string_view bits) {
        for (const char bit : bits) {
            if (position % 8 == 0) stream.push_back(0);
            // Deflate fills a byte from its lowest bit. A new byte is added when position is a
            // multiple of 8, and that bit then lands in bit 0.
            stream.back() |= (bit == '1') << position++ % 8;
        }
    };
    put("110"), put("00110000");                               // the last block; a zero
    for (size_t i = 0; i < copies; ++i) put("1100010100000");  // 258 times the byte before
    put("0000000");
    const Bytes zeros(1 + 258 * copies);
    AppendNumber(stream, ComputeCrc32(zeros));
    AppendNumber<uint32_t>(stream, zeros.size());
    return stream;
}

TEST(Cryptography, RsaAgreesWithOpenSsl) {
    EXPECT_EQ(SignData(known::kPrivateKey, Text("challenge")), known::kSignature);
    EXPECT_TRUE(VerifySignature(known::kPublicKey, Text("challenge"), known::kSignature));
    EXPECT_FALSE(VerifySignature(known::kPublicKey, Text("Challenge"), known::kSignature));
    EXPECT_EQ(RsaOaepDecrypt(known::kPrivateKey, known::kCiphertext), Text("secret"));
    EXPECT_FALSE(RsaOaepDecrypt(known::kPrivateKey, known::kSignature));
    EXPECT_FALSE(RsaOaepDecrypt(known::kPrivateKey, Text("short")));
    EXPECT_FALSE(RsaOaepEncrypt(Text("no key"), Text("secret")));

    // A well-formed key with a modulus of 16384 bits.
    Bytes hugeKey = Hex("30820820 300d06092a864886f70d0101010500 0382080d00 30820808 0282080100");
    // The header announces 0x0801 = 2049 bytes of modulus: the zero it ends with, which keeps the
    // number positive, and these 2048.
    hugeKey.insert(hugeKey.end(), 2048, 0xFF);
    Append(hugeKey, Hex("020111"));
    EXPECT_FALSE(RsaOaepEncrypt(hugeKey, Text("secret")));

    // 1024 bits and the exponent 17 make 160 bytes that end in it.
    const Bytes fresh = GenerateRsaKeyPair().value().publicKey;
    EXPECT_EQ(fresh.size(), 160u);
    EXPECT_EQ(fresh.back(), 17);
}

TEST(Cryptography, DamagedPayloadsAreRefused) {
    const Bytes good = PackedZeros(2);
    Bytes wrongChecksum = good;
    // The stream ends in the CRC and the size, 4 bytes each, so this is the last byte of the CRC.
    wrongChecksum[good.size() - 5] ^= 1;
    Bytes withoutPadding = Encrypted(good);
    // The 24 bytes of good encrypt to 32. The first 16 are still a whole block, but it decrypts to
    // one ending in a zero byte, which is no valid padding.
    withoutPadding.resize(16);

    EXPECT_EQ(UnprotectPayload(kKey, Encrypted(good)), Bytes(517));
    for (const Bytes& bad : {Encrypted(wrongChecksum), Encrypted({good.begin(), good.end() - 1}),
                             Encrypted(Text("no gzip")), withoutPadding, Text("no whole block"), Bytes()})
        EXPECT_FALSE(UnprotectPayload(kKey, bad)) << testing::PrintToString(bad);
    EXPECT_FALSE(UnprotectPayload(Bytes(32, 8), Encrypted(good)));
    EXPECT_FALSE(ProtectPayload(Bytes(5), good));
}

TEST(Cryptography, NothingUnpacksToMoreThan128MiB) {
    // 520224 copies make 134217793 bytes, 65 more than the limit, from less than 1 MiB of input.
    EXPECT_FALSE(UnprotectPayload(kKey, Encrypted(PackedZeros((128 << 20) / 258 + 1))).has_value());
    EXPECT_FALSE(ProtectPayload(kKey, Bytes((128 << 20) + 1)).has_value());
}

}  // namespace
}  // namespace Tessfeld::Communication
