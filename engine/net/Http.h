// HTTP GET for the game: the remote switch file and the banner picture. Every answer reaches its
// caller on the main thread, from poll(), in a frame after the one that asked.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

/// The outcome of one GET; a failure is always a value, never an exception.
struct HttpResponse {
    bool ok = false;    // true only for a completed 2xx response within the limits
    int status = 0;     // HTTP status, 0 when no response
    std::string error;  // why it failed (empty when ok): "timeout", "too large", curl's message...
    std::string body;   // bytes of the body (text or image bytes)
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Bounds on one request, so a bad network or server cannot stall or flood the game.
struct HttpLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::size_t maxBodyBytes = 4 << 20;
};

/// True when `bytes` start with the PNG or JPEG signature.
bool looksLikeImage(std::string_view bytes);

/// Turns a successful response whose body is not a PNG or JPEG into a failure "not an image".
HttpResponse requireImage(HttpResponse response);

/// The latest URLs a client was asked for, oldest first. Older ones are forgotten, so a client
/// that runs for days (or a fuzzer's millions of requests) keeps a fixed amount.
class RecentUrls {
public:
    static constexpr std::size_t kKept = 64;

    void add(const std::string& url);
    std::vector<std::string> list() const { return {urls_.begin(), urls_.end()}; }

private:
    std::deque<std::string> urls_;
};

/// Downloads for the game. The real client and the offline one used by tests and the
/// automation harness share this interface.
class Http {
public:
    virtual ~Http() = default;

    /// GETs `url`; `done` runs later on the main thread, from poll(), exactly once. A body
    /// longer than `maxBodyBytes` (when not 0, and below the client's own cap) fails with
    /// "too large".
    virtual void get(const std::string& url, HttpCallback done, std::size_t maxBodyBytes) = 0;
    void get(const std::string& url, HttpCallback done) { get(url, std::move(done), 0); }
    /// Runs the callbacks of finished requests; the main loop calls it once per frame.
    virtual void poll() = 0;
    /// A request is out whose answer only poll() notices, so the main loop keeps polling while
    /// it sleeps (where the end of a request wakes the loop, as in the browser, it need not).
    virtual bool needsPolling() const = 0;
    /// The latest URLs asked for, oldest first, at most RecentUrls::kKept (for tests and the
    /// automation harness).
    virtual std::vector<std::string> requested() const = 0;

    /// GETs a text file; any body is accepted, the name only states what the caller expects.
    void getText(const std::string& url, HttpCallback done, std::size_t maxBodyBytes = 0) {
        get(url, std::move(done), maxBodyBytes);
    }
    /// GETs a picture; a body that is not a PNG or JPEG fails with "not an image".
    void getImage(const std::string& url, HttpCallback done, std::size_t maxBodyBytes = 0);
};

}  // namespace eng
