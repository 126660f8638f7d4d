/*
 * Drives a CPipeConnection from the other end of a real pipe, mostly with raw bytes, so that
 * frames can come damaged, cut off, in pieces or too large. A Pipe supplies both ends: ours moves
 * into the connection, and theirs is written to directly. A raw copy of our handle lets
 * HasUnreadBytes show when the connection has taken what was sent, and this is how the tests put
 * their steps in order across threads.
 */
#include "communication/base/pipe_connection.h"

#include <thread>

#include "com/scope_exit.h"
#include "communication/frame_format.h"
#include "communication/message_format.h"
#include "communication/pipe_names.h"
#include "known_bytes.h"
#include "messages.h"
#include "pipes.h"
#include "support/assertions.h"

namespace Tessfeld::Communication::Base {
namespace {

using Wait = CPipeConnection::Wait;
using vantrel::test::WaitUntil;

const Bytes kKey(32, 7);

// Members are initialised in this order, which theirs depends on: a client end can be opened only
// once ours exists under the name.
struct Pipe {
    std::wstring name = MakeClientPipeName();
    com::Handle ours = CreatePipeInstance(name, kLong);
    com::Handle theirs = OpenPipe(name, nullptr);
};

Bytes PlainFrame(const Message& message) {
    const Frame frame = BuildFrame(message, false, {}).value();
    Bytes bytes;
    Append(bytes, BytesOf(&frame.header));
    Append(bytes, frame.payload);
    return bytes;
}

Bytes Flipped(Bytes bytes, size_t offset) {
    bytes[offset] ^= 1;
    return bytes;
}

Message Bulk(size_t size) {
    Message message(MessageType::UnknownData);
    message.AddBinary(L"Data", GenerateRandomBytes(size).value());
    return message;
}

// Peeks without taking anything, so it does not disturb a receive on the same pipe. A broken pipe
// counts as having nothing to read.
bool HasUnreadBytes(HANDLE pipe) {
    DWORD count = 0;
    return PeekNamedPipe(pipe, nullptr, 0, nullptr, &count, nullptr) && count > 0;
}

TEST(PipeConnection, PassesOverDamageAndFindsTheNextFrame) {
    Pipe pipe;
    CPipeConnection connection(std::move(pipe.ours), nullptr, kLong);
    const Bytes whole = PlainFrame(Bulk(3));  // a multiple of four bytes
    ASSERT_EQ(whole.size() % 4, 0u);

    // One bit is flipped in turn in the part of the header under its checksum, in that checksum at
    // offset 44, and in the last data byte, just before the 4-byte child count. The last frame is
    // whole but cannot be opened without a key.
    for (const Bytes& damage : {Bytes(8, 0x11), Flipped(whole, 12), Flipped(whole, 44),
                                Flipped(whole, whole.size() - 5), known::kProtectedFrame}) {
        ASSERT_TRUE(WriteRaw(pipe.theirs, damage) && WriteRaw(pipe.theirs, known::kAliveFrame));
        EXPECT_EQ(Show(connection.Receive()), "400");
    }
}

TEST(PipeConnection, ReadsOnWhenAFrameComesInPieces) {
    Pipe pipe;
    // Taken before the move, as ours is empty afterwards while the connection goes on using the
    // same handle.
    const HANDLE reading = pipe.ours.Get();
    CPipeConnection connection(std::move(pipe.ours), nullptr, kLong);
    // Without a key the connection would refuse a frame of this size.
    connection.SetSessionKey(kKey);
    const Message sent = Bulk(300'000);  // more than the storage that a header sets aside at first
    const Bytes bytes = PlainFrame(sent);

    std::jthread writer([&] {
        ByteView rest = bytes;
        // The first three pieces make 47 bytes, one short of the 48-byte header, so the fourth
        // completes the header and brings the first payload byte with it.
        for (const size_t size : {1, 5, 41, 2, 3000, 9000}) {
            WriteRaw(pipe.theirs, std::exchange(rest, rest.subspan(size)).first(size));
            // Waiting until the piece has been taken keeps it from merging with the next one in
            // the pipe.
            EXPECT_TRUE(WaitUntil([&] { return !HasUnreadBytes(reading); }));
        }
        WriteRaw(pipe.theirs, rest);
    });
    EXPECT_EQ(connection.Receive().value().FindPart(L"Data")->Data(), sent.FindPart(L"Data")->Data());
}

TEST(PipeConnection, WithoutASessionKeyTakesNoFrameLargerThanAHandshakes) {
    Bytes small;
    ASSERT_TRUE(SerializeMessage(Bulk(1), small));
    // What a serialized Bulk needs besides its data. Subtracting it below makes the payload
    // exactly as large as the limit, or one byte larger.
    const size_t overhead = small.size() - 1;

    for (const bool keyed : {false, true}) {
        for (const size_t beyond : {0, 1}) {
            SCOPED_TRACE(fmt::format("keyed {}, {} beyond", keyed, beyond));
            Pipe pipe;
            const Message sent = Bulk(kMaxHandshakePayloadSize - overhead + beyond);
            Bytes bytes = PlainFrame(sent);
            Append(bytes, known::kAliveFrame);
            // More than the pipe holds. The writer ends once the connection has gone, before it.
            std::jthread writer([&] { WriteRaw(pipe.theirs, bytes); });
            CPipeConnection connection(std::move(pipe.ours), nullptr, kLong);
            if (keyed) connection.SetSessionKey(kKey);

            // Not passed over like a damaged frame: the frame that follows is not read either.
            const bool taken = keyed || beyond == 0;
            EXPECT_EQ(Show(connection.Receive()), taken ? Show(sent) : "nothing");
            EXPECT_EQ(connection.IsClosed(), !taken);
        }
    }
}

TEST(PipeConnection, AHeaderSetsAsideNoMoreThanWhatHasCome) {
    Pipe pipe;
    const HANDLE reading = pipe.ours.Get();
    CPipeConnection connection(std::move(pipe.ours), nullptr, kLong);
    connection.SetSessionKey(kKey);
    const size_t before = PeakMemory();

    std::jthread receiver([&] { EXPECT_EQ(Show(connection.Receive(Wait::Untimed)), "nothing"); });
    // Declared after receiver so that it runs first: the untimed receive ends on Close, and only
    // then can the thread be joined.
    const com::ScopeExit end([&] { connection.Close(); });
    // More than the pipe holds, so that the payload is being read once the writes are through.
    ASSERT_TRUE(WriteRaw(pipe.theirs, LargestFrameHeader()) && WriteRaw(pipe.theirs, Bytes(100'000)));
    // An empty pipe means that the header has been read and the connection is at work on the
    // payload, so its buffer is already part of the peak.
    ASSERT_TRUE(WaitUntil([&] { return !HasUnreadBytes(reading); }));
    EXPECT_LT(PeakMemory() - before, size_t{16} << 20);
}

TEST(PipeConnection, TimeOutsLeaveItOpenAndLoseNoLaterByte) {
    Pipe pipe;
    const HANDLE reading = pipe.ours.Get();
    CPipeConnection connection(std::move(pipe.ours), nullptr, 200ms);
    EXPECT_EQ(Show(connection.Receive()), "nothing");

    // Had the cancelled read stayed behind, it would take these.
    WriteRaw(pipe.theirs, ByteView(known::kAliveFrame).first(52));
    EXPECT_TRUE(HasUnreadBytes(reading));
    // 52 of the frame's 61 bytes have come, so this time-out strikes in the middle of a payload.
    EXPECT_EQ(Show(connection.Receive()), "nothing");

    // The message is more than the pipe holds, so the write stalls until it times out.
    EXPECT_FALSE(connection.SendFrame(Bulk(100'000), false)) << "nobody reads";
    EXPECT_FALSE(connection.IsClosed());

    // Endless rubbish does not keep a timed receive either.
    std::jthread babbler([&] {
        while (!connection.IsClosed() && WriteRaw(pipe.theirs, Bytes(64))) {
        }
    });
    EXPECT_EQ(Show(connection.Receive()), "nothing");
    connection.Close();
    // Close ends the loop, but a write may be stuck in the full pipe. Disconnecting makes it fail,
    // so that the babbler can be joined.
    DisconnectNamedPipe(reading);
}

TEST(PipeConnection, AnUntimedReceiveEndsOnCloseOnStopAndWhenThePipeBreaks) {
    for (const std::string_view end : {"close", "stop", "break"}) {
        Pipe pipe;
        Event stop;
        const HANDLE reading = pipe.ours.Get();
        CPipeConnection connection(std::move(pipe.ours), &stop, kLong);
        WriteRaw(pipe.theirs, ByteView(known::kAliveFrame).first(52));

        std::jthread ender([&] {
            // Once the 52 bytes are taken, the receive is waiting for the rest of the payload, and
            // the ending strikes a read in progress.
            EXPECT_TRUE(WaitUntil([&] { return !HasUnreadBytes(reading); }));
            if (end == "close") connection.Close();
            if (end == "stop") stop.Set();
            if (end == "break") pipe.theirs.Reset();
        });
        EXPECT_EQ(Show(connection.Receive(Wait::Untimed)), "nothing") << end;
        // The stop event ends the receive but leaves the connection open; Close and a broken pipe
        // do not.
        EXPECT_EQ(connection.IsClosed(), end != "stop") << end;
    }
}

TEST(PipeConnection, SaysGoodbyeOnlyWhileOpenAndKeyed) {
    for (const std::string_view state : {"open", "closed", "stopped", "without a key"}) {
        Pipe pipe;
        CPipeConnection other(std::move(pipe.theirs), nullptr, kLong);
        other.SetSessionKey(kKey);
        {
            // Declared before leaving, which holds a pointer to it and still needs it in its
            // destructor, where the goodbye is sent.
            Event stop;
            CPipeConnection leaving(std::move(pipe.ours), &stop, kLong);
            if (state != "without a key") leaving.SetSessionKey(kKey);
            if (state == "closed") leaving.Close();
            if (state == "stopped") stop.Set();
        }
        EXPECT_EQ(Show(other.Receive()), state == "open" ? "700" : "nothing") << state;
        // The other end counts as closed in each state, whether it was told goodbye or just found
        // the pipe broken.
        EXPECT_TRUE(other.IsClosed()) << state;
    }
}

}  // namespace
}  // namespace Tessfeld::Communication::Base
