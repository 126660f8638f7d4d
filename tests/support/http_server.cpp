#include "support/http_server.h"

#include <winsock2.h>

#include <cstdlib>
#include <stdexcept>

#include <fmt/xchar.h>

namespace vantrel::test {

class HttpServer::Socket {
public:
    explicit Socket(SOCKET socket) noexcept : socket_(socket) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { closesocket(socket_); }

    SOCKET Get() const noexcept { return socket_; }

    // False once `stopping` is set.
    bool WaitForInput(const std::atomic<bool>& stopping) const noexcept {
        while (!stopping) {
            fd_set readable{1, {socket_}};
            timeval step{0, 20'000};
            if (select(0, &readable, nullptr, nullptr, &step) != 0) return true;
        }
        return false;
    }

    // A client that has hung up is no failure.
    void Send(std::string_view bytes) const noexcept { send(socket_, bytes.data(), bytes.size(), 0); }

private:
    SOCKET socket_;
};

HttpServer::HttpServer() {
    WSADATA unused;
    if (WSAStartup(MAKEWORD(2, 2), &unused) != 0) throw std::runtime_error("no sockets");
    listener_ = std::make_unique<Socket>(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    const auto generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_->Get(), generic, size) != 0 || listen(listener_->Get(), SOMAXCONN) != 0 ||
        getsockname(listener_->Get(), generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::jthread([this] { Accept(); });
}

HttpServer::~HttpServer() {
    stopping_ = true;
    Release();
    acceptor_.join();
    listener_.reset();
    WSACleanup();
}

std::wstring HttpServer::Serve(std::string body) {
    const size_t size = body.size();
    return Add({std::move(body), size});
}

std::wstring HttpServer::ServeHeldBack(std::string body, size_t start) {
    return Add({std::move(body), start});
}

std::wstring HttpServer::ServeBrokenOff(std::string body, size_t start) {
    return Add({std::move(body), start, true});
}

std::wstring HttpServer::MissingUrl() const {
    return fmt::format(L"http://127.0.0.1:{}/missing", port_);
}

std::vector<std::string> HttpServer::Requests() {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

std::wstring HttpServer::Add(Page page) {
    const std::scoped_lock lock(mutex_);
    pages_.push_back(std::move(page));
    return fmt::format(L"http://127.0.0.1:{}/{}", port_, pages_.size());
}

void HttpServer::Release() {
    const std::scoped_lock lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

void HttpServer::Accept() {
    std::vector<std::jthread> clients;
    while (listener_->WaitForInput(stopping_)) {
        const SOCKET client = accept(listener_->Get(), nullptr, nullptr);
        if (client != INVALID_SOCKET) clients.emplace_back([this, client] { Answer(Socket(client)); });
    }
}

void HttpServer::Answer(const Socket& client) {
    std::string request;
    while (!request.ends_with("\r\n\r\n")) {
        char bytes[1024];
        const int count = client.WaitForInput(stopping_) ? recv(client.Get(), bytes, sizeof bytes, 0) : 0;
        if (count <= 0) return;
        request.append(bytes, count);
    }
    const size_t number = std::strtoul(request.c_str() + request.find('/') + 1, nullptr, 10);

    std::unique_lock lock(mutex_);
    requests_.push_back(request);
    const bool found = number >= 1 && number <= pages_.size();
    const Page page = found ? pages_[number - 1] : Page{"Not found", 9};
    lock.unlock();

    client.Send(fmt::format(
        "HTTP/1.1 {}\r\nContent-Type: application/octet-stream\r\nContent-Length: {}\r\n"
        "Cache-Control: max-age=3600\r\nLast-Modified: Mon, 02 Mar 2026 08:00:00 GMT\r\n"
        "ETag: \"{}\"\r\nConnection: close\r\n\r\n{}",
        found ? "200 OK" : "404 Not Found", page.body.size(), number, page.body.substr(0, page.start)));
    if (page.brokenOff || page.start >= page.body.size()) return;

    ++holding_;
    lock.lock();
    changed_.wait(lock, [this] { return released_; });
    lock.unlock();
    --holding_;
    client.Send(page.body.substr(page.start));
}

}  // namespace vantrel::test
