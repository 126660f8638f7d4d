// What the tests on real pipes share.
#pragma once

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <utility>

#include "communication/base/pipe_connection.h"
#include "communication/frame_format.h"
#include "communication/settings.h"
#include "support/waiting.h"

namespace Tessfeld::Communication::Base {

using namespace std::chrono_literals;

// Times that never pass in a test, however busy the machine is. A test shortens the one that it is about.
inline constexpr std::chrono::milliseconds kLong = 1h;
inline constexpr CommunicationSettings kPatient{kLong, kLong, kLong, kLong, kLong};

inline bool WriteRaw(const com::Handle& pipe, ByteView bytes) {
    const auto write = [&](OVERLAPPED* overlapped) {
        return WriteFile(pipe.Get(), bytes.data(), bytes.size(), nullptr, overlapped);
    };
    return RunOverlapped(pipe.Get(), Event(), write, kNever, nullptr).transferred == bytes.size();
}

// Reads until all bytes have come; false once the other end has gone.
inline bool ReadRaw(HANDLE pipe, std::span<uint8_t> bytes) {
    while (!bytes.empty()) {
        const auto read = [&](OVERLAPPED* overlapped) {
            return ReadFile(pipe, bytes.data(), bytes.size(), nullptr, overlapped);
        };
        const IoResult result = RunOverlapped(pipe, Event(), read, kNever, nullptr);
        if (result.error != ERROR_SUCCESS) return false;
        bytes = bytes.subspan(result.transferred);
    }
    return true;
}

// Whether the other end has closed the pipe.
inline bool IsHungUp(const com::Handle& pipe) {
    return !PeekNamedPipe(pipe.Get(), nullptr, 0, nullptr, nullptr, nullptr) &&
           GetLastError() == ERROR_BROKEN_PIPE;
}

// The header of a plain frame that carries as much as a frame can, without that frame.
inline Bytes LargestFrameHeader() {
    FrameHeader header{{0x55555555, 0x55555555, 0x55555555, 0xFFFFFFFF}, 0, kMaxPayloadSize, {}, 0};
    header.crc = ComputeCrc32(BytesOf(&header).first(offsetof(FrameHeader, crc)));
    const ByteView bytes = BytesOf(&header);
    return {bytes.begin(), bytes.end()};
}

// The most memory that the process has had in use so far. Under Wine only the working set has a true peak,
// and storage that is set aside and cleared joins it at once.
inline size_t PeakMemory() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize;
}

// What happened on other threads, in lines.
class Journal {
public:
    void Add(std::string line) {
        const std::scoped_lock lock(lock_);
        lines_.push_back(std::move(line));
    }

    // Waits for at least `count` lines, and takes all there are.
    std::vector<std::string> Take(size_t count = 0) {
        std::ignore = vantrel::test::WaitUntil([&] {
            const std::scoped_lock lock(lock_);
            return lines_.size() >= count;
        });
        const std::scoped_lock lock(lock_);
        return std::exchange(lines_, {});
    }

private:
    std::mutex lock_;
    std::vector<std::string> lines_;
};

}  // namespace Tessfeld::Communication::Base
