/*
 * Turns byte views into new byte buffers with Crypto++, or into nothing on failure. Payloads are
 * pushed through a filter chain that ends in a size-limited sink, so packing and unpacking obey
 * one limit. Keys travel as DER: they are parsed and bounded before use, and written back the same
 * way. An empty buffer stands for failure inside the steps, and a shared wrapper turns it into an
 * empty optional. No state outlives a call, since ciphers, keys and random pools are local.
 */
#include "communication/cryptography.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include <cryptopp/crc.h>
#include <cryptopp/filters.h>
#include <cryptopp/gzip.h>
#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>
#include <cryptopp/rsa.h>
#include <cryptopp/sha.h>
#include <cryptopp/twofish.h>

#include "communication/attempt.h"
#include "frame/deployment.h"

namespace Tessfeld::Communication {
namespace {

using namespace CryptoPP;

// In bytes: 256 bits, the longest key that Twofish takes.
constexpr size_t kSessionKeySize = 32;
// Signatures and OAEP ciphertexts are then 128 bytes long. OAEP with SHA-1 leaves 128 - 2 * 20 - 2
// = 86 bytes for the plaintext, enough for a session key.
constexpr unsigned kModulusBits = 1024;
constexpr unsigned kDeflateLevel = 6;

// The work that a key causes grows with the cube of its size, and a peer chooses the key.
constexpr unsigned kMaxModulusBits = 8192;

// Collects a filter's output, and stops the filter as soon as that is more than a frame may carry.
class PayloadSink final : public Bufferless<Sink> {
public:
    explicit PayloadSink(Bytes& out) noexcept : out_(out) {}

    size_t Put2(const CryptoPP::byte* bytes, size_t size, int, bool) override {
        // The subtraction cannot wrap, because out_ never grows past the limit, whereas a sum
        // could overflow. With 134,217,720 bytes collected, 8 more pass and 9 throw.
        if (size > kMaxPayloadSize - out_.size()) throw std::length_error("payload too large");
        Append(out_, {bytes, size});
        // Zero tells the library that no input is left over.
        return 0;
    }

private:
    Bytes& out_;
};

Bytes Apply(Filter&& filter, ByteView input) {
    Bytes output;
    PayloadSink sink(output);
    // The sink lives on this stack, so the filter must not delete it. It gets a Redirector to own,
    // which passes the data on without owning the sink.
    filter.Attach(std::make_unique<Redirector>(sink).release());  // a filter owns what is attached to it
    // The end of the message makes the filter flush, and write or check its padding or gzip
    // trailer.
    filter.PutMessageEnd(input.data(), input.size());
    return output;
}

template <class Cipher>
Bytes ApplyCipher(ByteView key, ByteView input) {
    // The vector does not travel in the frame, so both ends need the same one. Its length is not
    // passed: the cipher reads one block of 16 bytes. A key length that Twofish does not know
    // throws.
    Cipher cipher(key.data(), key.size(), vantrel::deployment::kInitialisationVector.data());
    return Apply(StreamTransformationFilter(cipher, nullptr, BlockPaddingSchemeDef::PKCS_PADDING), input);
}

template <class Key>
Key LoadKey(ByteView der) {
    ArraySource source(der.data(), der.size(), true);
    Key key;
    key.Load(source);
    // Loading merely parses, so the bounds are tested before any arithmetic with the key. The
    // exponent needs its own bound, as a long one would make even a short modulus slow.
    if (key.GetModulus().BitCount() > kMaxModulusBits || key.GetPublicExponent() >= key.GetModulus())
        throw std::invalid_argument("unusable key");
    return key;
}

Bytes SaveKey(const CryptoMaterial& key) {
    Bytes der;
    VectorSink sink(der);
    key.Save(sink);
    return der;
}

// What `step` returns; nothing when it throws, or when one of its inputs or its result is empty.
template <class Step>
std::optional<Bytes> Compute(std::initializer_list<ByteView> inputs, Step step) noexcept {
    // An empty list of inputs passes this test, so a step without inputs still runs.
    if (std::ranges::any_of(inputs, &ByteView::empty)) return {};
    Bytes result = Attempt(step);
    if (result.empty()) return {};
    return result;
}

}  // namespace

// Accepts an empty input, which gives 0. The digest is written low byte first, so a little-endian
// machine reads the usual number: "123456789" gives 0xCBF43926.
uint32_t ComputeCrc32(ByteView bytes) {
    uint32_t crc = 0;
    CRC32().CalculateDigest(WritableBytesOf(&crc).data(), bytes.data(), bytes.size());
    return crc;
}

Sha1Digest ComputeSha1(ByteView bytes) {
    Sha1Digest digest;
    SHA1().CalculateDigest(digest.data(), bytes.data(), bytes.size());
    return digest;
}

std::optional<Bytes> ProtectPayload(ByteView sessionKey, ByteView payload) noexcept {
    // The sink bounds just the output. A repetitive payload above the limit could pack small
    // enough to pass, and the receiver would then refuse to unpack it.
    if (payload.size() > kMaxPayloadSize) return {};
    return Compute({sessionKey, payload}, [&] {
        // Packing comes first because ciphertext hardly compresses. Padding then adds 1 to 16
        // bytes: 32 packed bytes become 48.
        return ApplyCipher<CBC_Mode<Twofish>::Encryption>(sessionKey,
                                                          Apply(Gzip(nullptr, kDeflateLevel), payload));
    });
}

std::optional<Bytes> UnprotectPayload(ByteView sessionKey, ByteView protectedPayload) noexcept {
    return Compute({sessionKey, protectedPayload}, [&] {
        // Both stages have the limit, so a small payload cannot unpack without bound. A wrong key
        // normally shows up as bad padding or bad gzip data, and gives nothing.
        return Apply(Gunzip(), ApplyCipher<CBC_Mode<Twofish>::Decryption>(sessionKey, protectedPayload));
    });
}

std::optional<Bytes> GenerateRandomBytes(size_t count) noexcept {
    return Compute({}, [&] {
        Bytes bytes(count);
        AutoSeededRandomPool().GenerateBlock(bytes.data(), bytes.size());
        return bytes;
    });
}

std::optional<Bytes> GenerateSessionKey() noexcept {
    return GenerateRandomBytes(kSessionKeySize);
}

std::optional<RsaKeyPair> GenerateRsaKeyPair() noexcept {
    return Attempt([]() -> std::optional<RsaKeyPair> {
        AutoSeededRandomPool random;
        RSA::PrivateKey key;
        // The public exponent is 17, which keeps public operations short: four squarings and one
        // multiplication.
        key.Initialize(random, kModulusBits, 17);
        return RsaKeyPair{SaveKey(RSA::PublicKey(key)), SaveKey(key)};
    });
}

std::optional<Bytes> SignData(ByteView privateKey, ByteView data) noexcept {
    return Compute({privateKey, data}, [&] {
        const RSASSA_PKCS1v15_SHA_Signer signer(LoadKey<RSA::PrivateKey>(privateKey));
        AutoSeededRandomPool random;
        Bytes signature(signer.MaxSignatureLength());
        signature.resize(signer.SignMessage(random, data.data(), data.size(), signature.data()));
        return signature;
    });
}

bool VerifySignature(ByteView publicKey, ByteView data, ByteView signature) noexcept {
    return !data.empty() && Attempt([&] {
        const RSASSA_PKCS1v15_SHA_Verifier verifier(LoadKey<RSA::PublicKey>(publicKey));
        // The length must match the modulus exactly, 128 bytes for 1024 bits, so an empty
        // signature fails here. An empty key has already failed to load.
        return signature.size() == verifier.SignatureLength() &&
               verifier.VerifyMessage(data.data(), data.size(), signature.data(), signature.size());
    });
}

std::optional<Bytes> RsaOaepEncrypt(ByteView publicKey, ByteView plaintext) noexcept {
    return Compute({publicKey, plaintext}, [&] {
        const RSAES_OAEP_SHA_Encryptor encryptor(LoadKey<RSA::PublicKey>(publicKey));
        AutoSeededRandomPool random;
        Bytes ciphertext(encryptor.FixedCiphertextLength());
        encryptor.Encrypt(random, plaintext.data(), plaintext.size(), ciphertext.data());
        return ciphertext;
    });
}

std::optional<Bytes> RsaOaepDecrypt(ByteView privateKey, ByteView ciphertext) noexcept {
    return Compute({privateKey, ciphertext}, [&] {
        const RSAES_OAEP_SHA_Decryptor decryptor(LoadKey<RSA::PrivateKey>(privateKey));
        AutoSeededRandomPool random;
        Bytes plaintext(decryptor.FixedMaxPlaintextLength());
        const auto result = decryptor.Decrypt(random, ciphertext.data(), ciphertext.size(), plaintext.data());
        // An invalid coding yields an empty buffer, which Compute reports as nothing. An encrypted
        // empty text therefore looks like a failure too.
        plaintext.resize(result.isValidCoding ? result.messageLength : 0);
        return plaintext;
    });
}

}  // namespace Tessfeld::Communication
