// A small HTTP/1.1 server on 127.0.0.1 that answers from a table of routes the test fills,
// one thread per connection. Every wait is bounded, so a broken client fails a test but never
// hangs it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// The constructor starts an accept thread, which gives each connection a thread of its own. That
// thread reads one request up to the blank line, looks its path up in the routes, then answers or
// holds it and closes the socket. One mutex guards the routes, the recorded requests and the list
// of connection threads, while the stop flag is atomic. The threads poll in 20 ms slices to notice
// that flag soon, so the destructor can join them without waiting out the longer deadlines.
class RouteServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        std::string location;  // sent as a Location header when set
        bool hold = false;     // never answers; waits until the client hangs up
    };

    RouteServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("socket failed");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The port in the address is still zero, so the system picks a free one and getsockname
        // writes it back into the same struct. Servers running at the same time therefore don't
        // compete for a fixed port.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            ::listen(listener_, 16) != 0) {
            ::close(listener_);
            throw std::runtime_error("bind failed");
        }
        port_ = ntohs(address.sin_port);
        // Started last, when the socket already listens and the port is known. A client that
        // connects before the first accept waits in the backlog.
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    ~RouteServer() {
        stopping_ = true;
        // The acceptor goes first because it alone adds to connections_, so the list can then be
        // walked without the lock. Holding the mutex during these joins would deadlock with a
        // serve() that still needs it.
        acceptor_.join();
        for (auto& t : connections_) t.join();
        ::close(listener_);
    }

    RouteServer(const RouteServer&) = delete;
    RouteServer& operator=(const RouteServer&) = delete;

    /// "http://127.0.0.1:<port>/".
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int port() const { return port_; }

    // The key is matched against the request target exactly as sent, leading slash and query
    // included: "/a" does not answer "/a?x=1". Setting a path again replaces its route for later
    // requests.
    void set(const std::string& path, Route route) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(route);
    }
    /// Paths asked for, in order.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    static bool readable(int fd, int timeoutMs) {
        pollfd entry{fd, POLLIN, 0};
        return ::poll(&entry, 1, timeoutMs) > 0;
    }
    static void sendAll(int fd, const std::string& data) {
        std::size_t sent = 0;
        while (sent < data.size()) {
            // MSG_NOSIGNAL turns a client that hung up into an error return; without it SIGPIPE
            // could end the whole test process.
            const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    void acceptLoop() {
        while (!stopping_) {
            if (!readable(listener_, 20)) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::lock_guard lock(mutex_);
            connections_.emplace_back([this, client] { serve(client); });
        }
    }

    void serve(int client) {
        std::string request;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The headers may arrive in several pieces. A timeout, a stop or a closed connection also
        // ends the loop, and whatever has arrived by then is still parsed and recorded.
        while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline &&
               !stopping_) {
            if (!readable(client, 20)) continue;
            char buffer[4096];
            const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4,
        // "/a". Without two spaces it is empty.
        const auto first = request.find(' ');
        const auto second = request.find(' ', first + 1);
        const std::string path = first == std::string::npos || second == std::string::npos
                                     ? ""
                                     : request.substr(first + 1, second - first - 1);
        Route route{404, "no such route", "", false};
        {
            std::lock_guard lock(mutex_);
            // Recorded before the lookup, so unknown and held paths are listed too. The route is
            // copied out, which lets the lock go before the slow sending or holding.
            requests_.push_back(path);
            if (auto found = routes_.find(path); found != routes_.end()) route = found->second;
        }
        if (route.hold) {
            // Until the client gives up (recv sees the close) or the server stops, bounded.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
            char byte;
            while (!stopping_ && std::chrono::steady_clock::now() < until)
                if (readable(client, 20) && ::recv(client, &byte, 1, 0) <= 0) break;
        } else {
            std::string head = "HTTP/1.1 " + std::to_string(route.status) + " Answer\r\n";
            if (!route.location.empty()) head += "Location: " + route.location + "\r\n";
            head += "Content-Length: " + std::to_string(route.body.size()) + "\r\nConnection: close\r\n\r\n";
            sendAll(client, head + route.body);
        }
        ::close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<std::string> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace testing_support
