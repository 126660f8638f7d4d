/*
 * Times messages and whole sessions of the communication layer against the bare library calls that
 * they rest on. The transfer benchmark sends 1 MiB to a server in the same process, while its
 * baseline packs, encrypts and hashes the same bytes and passes them through a plain named pipe to
 * a thread that undoes the work. The session benchmark connects to the running service, and its
 * baseline does RSA work in memory without a pipe. Failures that are checked throw, so a broken
 * exchange cannot pass for a fast one.
 */
#include <random>
#include <stdexcept>
#include <thread>

#include <cryptopp/filters.h>
#include <cryptopp/gzip.h>
#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>
#include <cryptopp/rsa.h>
#include <cryptopp/sha.h>
#include <cryptopp/twofish.h>

#include "bench/benchmark.h"
#include "communication/base/pipe_server.h"
#include "communication/communication_client.h"
#include "communication/pipe_names.h"
#include "frame/deployment.h"
#include "support/com_service_control.h"

namespace vantrel::bench {
namespace {

using namespace Tessfeld::Communication;
using namespace CryptoPP;

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The message did not get through.");
}

// Packs to a little more than half, as photometry and pictures do together.
Bytes SampleBytes(size_t size) {
    // The default seed gives the same bytes in every run of the program, so figures can be
    // compared.
    std::mt19937 random;
    Bytes bytes(size);
    // Values from 0 to 15 carry 4 random bits in 8, which is why packing cannot get much below
    // half.
    for (uint8_t& value : bytes) value = random() % 16;
    return bytes;
}

// Replies without looking at the message, so that the benchmark measures the way there and back
// and no handling.
class AcknowledgingServer final : public Base::CPipeServer {
public:
    AcknowledgingServer() : CPipeServer(L"Benchmark", MakeClientPipeName(), {}) { Check(Start()); }
    // Shut down here, while the override of OnMessage still exists: once this destructor is done,
    // a virtual call would no longer reach it.
    ~AcknowledgingServer() override { Shutdown(); }

private:
    void OnMessage(Base::CPipeConnection& connection, const Base::Peer&, const Message&) override {
        connection.Send(Message(MessageType::Acknowledgment));
    }
};

Bytes Through(Filter&& filter, const Bytes& input) {
    Bytes output;
    // The filter takes ownership of the sink, hence the release. The sink writes into `output` by
    // reference, and PutMessageEnd pushes the whole input through before `output` is returned.
    filter.Attach(std::make_unique<VectorSink>(output).release());
    filter.PutMessageEnd(input.data(), input.size());
    return output;
}

// What a message costs at the least: each library call once in each direction, and a blocking pipe.
class BarePipe {
public:
    // The order matters: the client can open the path only once the server's end exists, and the
    // thread needs both ends in place. A client that opens the pipe is connected even without a
    // ConnectNamedPipe.
    BarePipe() {
        const std::wstring path = MakePipePath(MakeClientPipeName());
        server_.Reset(
            CreateNamedPipeW(path.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 4096, 4096, 0, nullptr));
        client_.Reset(
            CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        receiver_ = std::jthread([this] {
            while (Receive()) Write(server_, Bytes(1));
        });
    }
    // Closing the client's end makes the thread's blocked read fail, so Receive returns false and
    // its loop ends. Without this the join in the destructor of `receiver_` would wait forever.
    ~BarePipe() { client_.Reset(); }

    void SendAndAwaitReply(const Bytes& bytes) {
        CBC_Mode<Twofish>::Encryption cipher(key_.data(), key_.size(), key_.data());
        // Packed before it is encrypted, since encrypted bytes no longer pack. Receive goes the
        // other way: it decrypts, then unpacks.
        const Bytes payload = Through(StreamTransformationFilter(cipher), Through(Gzip(), bytes));
        // The digest is dropped; the work of making it is what counts.
        Through(HashFilter(sha1_), payload);
        // The size goes ahead as raw bytes, which works because both ends are in one process and
        // agree on its width.
        const size_t size = payload.size();
        Write(client_, BytesOf(&size));
        Write(client_, payload);
        Bytes reply(1);
        Check(Read(client_, reply));
    }

private:
    // False ends the receiving thread: when the pipe is closed, and also when a message unpacks to
    // nothing.
    bool Receive() {
        size_t size = 0;
        if (!Read(server_, WritableBytesOf(&size))) return false;
        Bytes payload(size);
        if (!Read(server_, payload)) return false;
        Through(HashFilter(sha1_), payload);
        CBC_Mode<Twofish>::Decryption cipher(key_.data(), key_.size(), key_.data());
        return !Through(Gunzip(), Through(StreamTransformationFilter(cipher), payload)).empty();
    }

    static void Write(const com::Handle& pipe, ByteView bytes) {
        DWORD count = 0;
        WriteFile(pipe.Get(), bytes.data(), bytes.size(), &count, nullptr);
    }

    static bool Read(const com::Handle& pipe, std::span<uint8_t> bytes) {
        // A read from a byte pipe may return less than was asked for, as a 1 MiB payload does
        // through buffers of 4096 bytes. Each pass drops what has arrived and asks for the rest.
        for (DWORD count = 0; !bytes.empty(); bytes = bytes.subspan(count)) {
            if (!ReadFile(pipe.Get(), bytes.data(), bytes.size(), &count, nullptr)) return false;
        }
        return true;
    }

    const Bytes key_ = Bytes(32, 7);
    // The sender is done with it before it writes, and the receiver before it replies, so no lock
    // is needed.
    SHA1 sha1_;  // the two threads take turns
    com::Handle server_;
    com::Handle client_;
    // Declared last, so destroyed first: the thread is joined while the handles, key and hash that
    // it uses still exist.
    std::jthread receiver_;
};

// One signature and its check, one new 1024-bit key pair, and one 32-byte key sealed and opened
// again.
void BareHandshake(RandomNumberGenerator& random, const RSA::PrivateKey& frameworkKey) {
    const Bytes challenge(1024, 1);
    const Bytes signature =
        Through(SignerFilter(random, RSASSA_PKCS1v15_SHA_Signer(frameworkKey)), challenge);
    Check(RSASSA_PKCS1v15_SHA_Verifier(frameworkKey)
              .VerifyMessage(challenge.data(), challenge.size(), signature.data(), signature.size()));

    RSA::PrivateKey ephemeral;
    ephemeral.Initialize(random, 1024, 17);
    const Bytes sealed =
        Through(PK_EncryptorFilter(random, RSAES_OAEP_SHA_Encryptor(ephemeral)), Bytes(32, 7));
    Through(PK_DecryptorFilter(random, RSAES_OAEP_SHA_Decryptor(ephemeral)), sealed);
}

BENCHMARK(CommunicationTransfer) {
    const Bytes bytes = SampleBytes(1 << 20);
    Message message(MessageType::ULDData);
    message.AddBinary(L"ULD", bytes);

    AcknowledgingServer server;
    const auto connection =
        Base::ConnectToClientPipe(L"Benchmark", server.GetPipeName(), std::chrono::seconds(30));
    Check(connection != nullptr);
    BarePipe bare;
    Compare(
        "Send 1 MiB over a connection and get the reply", {.limit = 1.3},
        [&] { Check(connection->Send(message) && connection->Receive()); },
        [&] { bare.SendAndAwaitReply(bytes); });
}

BENCHMARK(CommunicationSession) {
    test::StartComService();
    AutoSeededRandomPool random;
    const ByteView der = deployment::GetPrivateKeyDer();
    RSA::PrivateKey frameworkKey;
    // Load wants an lvalue, which Ref() makes of the temporary source.
    frameworkKey.Load(ArraySource(der.data(), der.size(), true).Ref());

    // The client is a temporary that dies at the end of the statement, so its shutdown falls
    // within the measured time.
    const auto session = [] {
        ClientIds clients;
        Check(
            CommunicationClient(kLibraryClientName, deployment::kClientKey).HasFeature(kAcceptULD, clients));
    };
    // The search for primes is a matter of luck, hence the many runs.
    Compare("Connect to the service, ask for a feature, shut down", {.limit = 2, .allowance = 20, .runs = 51},
            session, [&] { BareHandshake(random, frameworkKey); });
}

}  // namespace
}  // namespace vantrel::bench
