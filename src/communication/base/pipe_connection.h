#pragma once

#include <array>
#include <mutex>
#include <optional>

#include "communication/base/pipe_io.h"
#include "communication/message.h"

namespace Tessfeld::Communication::Base {

// One end of an open pipe, over which whole messages travel. Any thread may close it; a send waits for a
// receive that is under way, so the thread that receives is the one to answer.
class CPipeConnection {
public:
    enum class Wait { Timed, Untimed };

    // Every wait ends when the owner's `stop`, which may be null, is set.
    CPipeConnection(com::Handle pipe, const Event* stop, std::chrono::milliseconds ioTimeout);

    // Says "ConnectionClosing" unless it is closed or stopped.
    ~CPipeConnection();

    // For the handshake, while no other thread knows the connection.
    void SetSessionKey(Bytes key) noexcept { sessionKey_ = std::move(key); }
    void SetStop(const Event* stop) noexcept { stop_ = stop; }

    bool Send(const Message& message) noexcept { return SendFrame(message, true); }
    bool SendFrame(const Message& message, bool encrypt) noexcept;

    // The next message; damaged frames are passed over. A "ConnectionClosing" is returned like any other, and
    // closes the connection, as do a broken pipe and, before there is a session key, a frame larger than a
    // handshake's.
    std::optional<Message> Receive(Wait wait = Wait::Timed) noexcept;

    void Close() noexcept { closed_.Set(); }
    bool IsClosed() const noexcept { return closed_.IsSet(); }
    bool IsClosedOrStopped() const noexcept { return IsClosed() || (stop_ && stop_->IsSet()); }

    // When the last message came, or the connection was made.
    Clock::time_point LastFrameTime() const noexcept { return lastFrameTime_; }

private:
    std::optional<Message> ReadFrame();
    std::optional<Bytes> ReadPayload(size_t size, Deadline deadline);
    bool WaitForInput(Deadline deadline);
    bool ReadBytes(std::span<uint8_t> bytes, Deadline deadline);
    bool WriteBytes(ByteView bytes);

    // One operation each, which may move fewer bytes than asked. Nothing when it failed or was given up.
    std::optional<size_t> ReadSome(std::span<uint8_t> bytes, Deadline deadline);
    std::optional<size_t> Transfer(const std::function<BOOL(OVERLAPPED*)>& start, Deadline deadline);

    com::Handle pipe_;
    const Event* stop_;
    std::chrono::milliseconds ioTimeout_;
    Bytes sessionKey_;
    Event closed_;
    std::atomic<Clock::time_point> lastFrameTime_ = Clock::now();

    std::mutex ioLock_;  // held for a whole frame or a whole receive; guards what follows
    Event completion_;
    std::array<uint8_t, 4096> buffer_;  // spares a header its system call for each word
    ByteView unread_;                   // within the buffer
};

}  // namespace Tessfeld::Communication::Base
