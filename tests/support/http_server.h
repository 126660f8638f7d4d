#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vantrel::test {

// A web server on the loopback interface, with threads of its own. Each Serve returns a new URL. Like a plain
// file on a real server, each page may be kept in a cache for an hour.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();

    std::wstring Serve(std::string body);

    // Announces the whole body and sends its start. The rest waits for Release.
    std::wstring ServeHeldBack(std::string body, size_t start);
    bool IsHoldingBack() const noexcept { return holding_ > 0; }
    int HoldingBack() const noexcept { return holding_; }
    void Release();

    // Announces the whole body, sends its start and hangs up.
    std::wstring ServeBrokenOff(std::string body, size_t start);

    // Answered with 404.
    std::wstring MissingUrl() const;

    // The head of each request that came, from its request line to the empty line, in the order they came.
    std::vector<std::string> Requests();

private:
    class Socket;

    struct Page {
        std::string body;
        size_t start;
        bool brokenOff = false;
    };

    std::wstring Add(Page page);
    void Accept();
    void Answer(const Socket& client);

    std::unique_ptr<Socket> listener_;
    unsigned short port_ = 0;
    std::atomic<int> holding_ = 0;
    std::atomic<bool> stopping_ = false;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Page> pages_;
    std::vector<std::string> requests_;
    bool released_ = false;

    std::jthread acceptor_;
};

}  // namespace vantrel::test
