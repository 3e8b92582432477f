// A tiny HTTP/1.1 server on 127.0.0.1 for the client tests; one thread per connection.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace eng::test {

// Routes:
//   /text            200, textBody()
//   /status/<n>      status n
//   /bytes/<n>       200, n bytes with Content-Length
//   /stream/<n>      200, n bytes without Content-Length (ends when the connection closes)
//   /slow            holds the request without answering until the client hangs up
//   /redirect?to=<u> 302 to u
//   /hop/<n>         302 to /hop/<n-1>; /hop/0 is 200 "arrived"
//   /loop            302 to itself
//   /reset/<n>       200 promising 2n bytes, n sent, then the connection is reset
// Anything that does not look like HTTP (a TLS hello) gets a plain 400 and a closed connection.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    static std::string textBody();

    /// Waits (bounded) until a /slow request is being held.
    bool waitForSlowRequest();
    /// Waits (bounded) until the client of a held /slow request hangs up.
    bool waitForSlowHangUp();
    /// True while some /slow request is held.
    bool holdingSlowRequest() const;
    /// Waits (bounded) until a /stream/N request ends; the bytes of body the client took
    /// before it hung up (or all of them), or nullopt when none ended in time.
    std::optional<std::size_t> waitForStreamEnd();
    /// The User-Agent header of the latest request.
    std::string lastUserAgent() const;

private:
    void acceptLoop();
    void serve(int client);
    void route(int client, const std::string& target);
    void holdUntilHangUp(int client);
    bool waitFor(const std::function<bool()>& condition);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int slowHeld_ = 0;
    int slowHangUps_ = 0;
    std::string lastUserAgent_;
    std::vector<std::size_t> streamed_;  // body bytes sent, per ended /stream/N request
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

/// A port on 127.0.0.1 that refuses connections: bound, never listening, for the object's life.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace eng::test
