#include "communication/base/pipe_connection.h"

#include <algorithm>
#include <utility>

#include "communication/attempt.h"
#include "communication/frame_format.h"

namespace Tessfeld::Communication::Base {

CPipeConnection::CPipeConnection(com::Handle pipe, const Event* stop, std::chrono::milliseconds ioTimeout)
    : pipe_(std::move(pipe)), stop_(stop), ioTimeout_(ioTimeout) {}

CPipeConnection::~CPipeConnection() {
    Send(Message(MessageType::ConnectionClosing));
}

bool CPipeConnection::SendFrame(const Message& message, bool encrypt) noexcept {
    return !IsClosedOrStopped() && Attempt([&] {
        const auto frame = BuildFrame(message, encrypt, sessionKey_);
        const std::scoped_lock lock(ioLock_);
        return frame && WriteBytes(BytesOf(&frame->header)) && WriteBytes(frame->payload);
    });
}

std::optional<Message> CPipeConnection::Receive(Wait wait) noexcept {
    return Attempt([&]() -> std::optional<Message> {
        const std::scoped_lock lock(ioLock_);
        const Deadline deadline = wait == Wait::Timed ? After(ioTimeout_) : kNever;
        while (WaitForInput(deadline)) {
            if (auto message = ReadFrame()) {
                lastFrameTime_ = Clock::now();
                if (message->Type() == MessageType::ConnectionClosing) Close();
                return message;
            }
            if (Clock::now() >= deadline) break;
        }
        return {};
    });
}

std::optional<Message> CPipeConnection::ReadFrame() {
    const Deadline deadline = After(ioTimeout_);
    const auto header = ReadFrameHeader([&](std::span<uint8_t> field) { return ReadBytes(field, deadline); });
    if (!header) return {};

    // Without a session key the peer has shown nothing yet, and has only the handshake's small messages to
    // send.
    if (sessionKey_.empty() && header->payloadSize > kMaxHandshakePayloadSize) {
        Close();
        return {};
    }
    auto payload = ReadPayload(header->payloadSize, After(ioTimeout_));
    if (!payload) return {};
    return OpenFrame({*header, std::move(*payload)}, sessionKey_);
}

// Storage grows with what has come, so that a header alone holds no more than the first step.
std::optional<Bytes> CPipeConnection::ReadPayload(size_t size, Deadline deadline) {
    constexpr size_t kFirstStep = 64 << 10;
    Bytes payload;
    while (payload.size() < size) {
        const size_t done = payload.size();
        payload.resize(done + std::min(size - done, std::max(done, kFirstStep)));
        if (!ReadBytes(std::span(payload).subspan(done), deadline)) return {};
    }
    return payload;
}

bool CPipeConnection::WaitForInput(Deadline deadline) {
    while (unread_.empty()) {
        const auto count = ReadSome(buffer_, deadline);
        if (!count || (*count == 0 && Clock::now() >= deadline)) return false;
        unread_ = ByteView(buffer_).first(*count);
    }
    return !IsClosedOrStopped();
}

bool CPipeConnection::ReadBytes(std::span<uint8_t> bytes, Deadline deadline) {
    for (;;) {
        if (unread_.empty() && bytes.size() >= buffer_.size()) {
            const auto count = ReadSome(bytes, deadline);
            if (!count) return false;
            bytes = bytes.subspan(*count);
        } else {
            if (!WaitForInput(deadline)) return false;
            const size_t count = std::min(bytes.size(), unread_.size());
            std::ranges::copy(unread_.first(count), bytes.begin());
            unread_ = unread_.subspan(count);
            bytes = bytes.subspan(count);
        }
        if (bytes.empty()) return true;
        if (Clock::now() >= deadline) return false;
    }
}

bool CPipeConnection::WriteBytes(ByteView bytes) {
    const Deadline deadline = After(ioTimeout_);
    const auto write = [&](OVERLAPPED* overlapped) {
        return WriteFile(pipe_.Get(), bytes.data(), bytes.size(), nullptr, overlapped);
    };
    while (const auto count = Transfer(write, deadline)) {
        bytes = bytes.subspan(*count);
        if (bytes.empty()) return true;
        if (Clock::now() >= deadline) break;
    }
    return false;
}

std::optional<size_t> CPipeConnection::ReadSome(std::span<uint8_t> bytes, Deadline deadline) {
    const auto read = [&](OVERLAPPED* overlapped) {
        return ReadFile(pipe_.Get(), bytes.data(), bytes.size(), nullptr, overlapped);
    };
    return Transfer(read, deadline);
}

std::optional<size_t> CPipeConnection::Transfer(const std::function<BOOL(OVERLAPPED*)>& start,
                                                Deadline deadline) {
    if (IsClosedOrStopped()) return {};
    const IoResult result = RunOverlapped(pipe_.Get(), completion_, start, deadline, &closed_, stop_);
    if (result.error == ERROR_SUCCESS) return result.transferred;
    if (result.error != ERROR_OPERATION_ABORTED) Close();  // the pipe is broken for good
    return {};
}

}  // namespace Tessfeld::Communication::Base
