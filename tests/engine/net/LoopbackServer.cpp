/*
 * Serves scripted HTTP answers over real loopback sockets, so client tests can provoke statuses,
 * redirects, stalled requests and broken transfers. The constructor binds, listens and starts an
 * accept thread, which gives each client a thread of its own; that thread reads the request head,
 * notes the user agent and lets route() answer by target. Connection threads publish what happened
 * under mutex_ and signal changed_, on which the waiting methods block. Reads wait in short slices
 * so that a set stopping_ is noticed and the destructor can join every thread.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace eng::test {

namespace {

using Clock = std::chrono::steady_clock;

// Every wait in the server is bounded so a broken client can fail a test but never hang it.
constexpr auto kWaitBound = std::chrono::seconds(5);
// Longer than kWaitBound, so a test waiting for a hang-up gives up before the server lets go of
// the request by itself.
constexpr auto kHoldBound = std::chrono::seconds(8);
// Loops look at stopping_ again after each slice, so an idle thread notices a shutdown within
// about 20 ms.
constexpr int kSliceMs = 20;
// Stops a client that never sends the blank line. The size is tested before each read of up to
// 4096 bytes, so the head can end up somewhat larger than this.
constexpr std::size_t kMaxHeadBytes = 16 * 1024;

// Returns a bound socket that the caller must close, and stores its port in `port`. On failure it
// throws and leaves no descriptor open.
int boundLoopbackSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname() then reports which one, so parallel
    // runs do not collide.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

// A hang-up or socket error also counts as readable, and the following recv() or accept() reports
// it. A timeout and a failed poll() both give false.
bool readable(int fd, int timeoutMs) {
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, timeoutMs) > 0;
}

bool sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns writing to a closed connection into an error return; without it
        // SIGPIPE could end the test process. send() may take only part of the data, hence the
        // loop.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

int numberAfter(const std::string& target, const std::string& prefix) {
    // The text after the prefix must start with a number that fits an int, because std::stoi
    // throws otherwise and the connection threads catch nothing.
    return std::stoi(target.substr(prefix.size()));
}

// Each line in `extraHeaders` must bring its own CRLF, as the blank line that ends the head
// follows directly.
std::string head(int status, const std::string& extraHeaders) {
    return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Status") + "\r\n" +
           extraHeaders + "Connection: close\r\n\r\n";
}

void respond(int client, int status, const std::string& body) {
    // HTTP allows no body with 204 and 304, so neither a length nor body bytes are sent for them.
    const bool bodyless = status == 204 || status == 304;
    const std::string length = bodyless ? "" : "Content-Length: " + std::to_string(body.size()) + "\r\n";
    sendAll(client, head(status, length) + (bodyless ? "" : body));
}

void redirect(int client, const std::string& location) {
    sendAll(client, head(302, "Location: " + location + "\r\nContent-Length: 0\r\n"));
}

/// Sends `bytes` of body without a length; returns how many the client took before it hung up.
std::size_t stream(int client, std::size_t bytes) {
    if (!sendAll(client, head(200, ""))) return 0;
    const std::string chunk(16 * 1024, 's');
    std::size_t sent = 0;
    // For 20000 bytes this sends 16384 and then 3616. Only chunks sent in full are counted, so an
    // early hang-up leaves a multiple of 16384.
    while (sent < bytes) {
        const std::size_t part = std::min(chunk.size(), bytes - sent);
        if (!sendAll(client, chunk.substr(0, part))) break;
        sent += part;
    }
    return sent;
}

/// Promises twice `bytes` of body, sends `bytes`, then resets the connection.
void resetMidBody(int client, std::size_t bytes) {
    sendAll(client,
            head(200, "Content-Length: " + std::to_string(2 * bytes) + "\r\n") + std::string(bytes, 'r'));
    // This only arms the option; the reset goes out when serve() closes the socket.
    const linger abort{1, 0};  // close with a reset instead of an orderly end
    ::setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
}

// `name` must be lower case, since only the head is lowered. The value is cut from the untouched
// head to keep its case. An absent header gives an empty string.
std::string headerValue(const std::string& requestHead, const std::string& name) {
    std::string lower = requestHead;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const auto at = lower.find("\r\n" + name + ":");
    if (at == std::string::npos) return "";
    // The 3 skips the CR, the LF and the colon around the name, landing just behind the colon.
    const auto start = requestHead.find_first_not_of(' ', at + name.size() + 3);
    return requestHead.substr(start, requestHead.find("\r\n", start) - start);
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listener_ = boundLoopbackSocket(port_);
    // A constructor that throws gets no destructor call, so the socket has to be closed here.
    if (::listen(listener_, 16) != 0) {
        ::close(listener_);
        throw std::runtime_error("listen failed");
    }
    // Started last, because the thread uses the listening socket at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    changed_.notify_all();
    // The acceptor is joined first so that connections_ can no longer grow while it is walked. The
    // walk takes no lock: connection threads may need mutex_ to finish, and holding it while
    // joining them would deadlock.
    acceptor_.join();
    for (auto& connection : connections_) connection.join();
    ::close(listener_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Mixes CRLF line ends, multi-byte UTF-8 and finally all 256 byte values including zero, so a
// client that translates or cuts text is caught. It comes to 45146 bytes.
std::string LoopbackServer::textBody() {
    std::string body;
    for (int line = 0; line < 2000; ++line)
        body += "line " + std::to_string(line) + ": h\xc3\xa9llo \xe2\x9c\x93\r\n";
    for (int byte = 0; byte < 256; ++byte) body += static_cast<char>(byte);
    return body;
}

// The condition runs with mutex_ held, so it may read the guarded counters but must not lock
// again. False means that the time ran out.
bool LoopbackServer::waitFor(const std::function<bool()>& condition) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kWaitBound, condition);
}

bool LoopbackServer::waitForSlowRequest() {
    return waitFor([this] { return slowHeld_ > 0; });
}

bool LoopbackServer::waitForSlowHangUp() {
    // This count never goes down, so after one hang-up later calls return true at once.
    return waitFor([this] { return slowHangUps_ > 0; });
}

bool LoopbackServer::holdingSlowRequest() const {
    std::lock_guard lock(mutex_);
    return slowHeld_ > 0;
}

std::optional<std::size_t> LoopbackServer::waitForStreamEnd() {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, kWaitBound, [this] { return !streamed_.empty(); })) return std::nullopt;
    // Takes the oldest result out of the queue, so each call reports a different stream.
    const std::size_t sent = streamed_.front();
    streamed_.erase(streamed_.begin());
    return sent;
}

std::string LoopbackServer::lastUserAgent() const {
    std::lock_guard lock(mutex_);
    return lastUserAgent_;
}

void LoopbackServer::acceptLoop() {
    while (!stopping_) {
        if (!readable(listener_, kSliceMs)) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        // The lock guards connections_ while it grows. Finished threads stay in it until the
        // destructor joins them.
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, client] { serve(client); });
    }
}

void LoopbackServer::serve(int client) {
    std::string request;
    const auto deadline = Clock::now() + kWaitBound;
    while (!stopping_ && Clock::now() < deadline && request.find("\r\n\r\n") == std::string::npos &&
           request.size() < kMaxHeadBytes) {
        if (!readable(client, kSliceMs)) continue;
        char buffer[4096];
        const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
        // Without this check a TLS hello, which has no blank line to wait for, would hold the
        // client until the deadline.
        if (!std::isupper(static_cast<unsigned char>(request[0]))) break;  // not HTTP, e.g. a TLS hello
    }
    if (request.empty() || !std::isupper(static_cast<unsigned char>(request[0]))) {
        if (!request.empty()) sendAll(client, "HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
        ::close(client);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Stored before the answer is sent, so a test that has its response can already read it.
        lastUserAgent_ = headerValue(request, "user-agent");
    }
    // The target lies between the first two spaces: "GET /text HTTP/1.1" gives start 4 and length
    // 5.
    const auto targetStart = request.find(' ') + 1;
    // The close after routing is also what marks the end of a /stream/ body.
    route(client, request.substr(targetStart, request.find(' ', targetStart) - targetStart));
    ::close(client);
}

void LoopbackServer::route(int client, const std::string& target) {
    if (target == "/text") return respond(client, 200, textBody());
    if (target == "/slow") return holdUntilHangUp(client);
    if (startsWith(target, "/status/")) {
        const int status = numberAfter(target, "/status/");
        return respond(client, status, "status " + std::to_string(status));
    }
    if (startsWith(target, "/bytes/"))
        return respond(client, 200,
                       std::string(static_cast<std::size_t>(numberAfter(target, "/bytes/")), 'b'));
    if (startsWith(target, "/stream/")) {
        const std::size_t sent = stream(client, static_cast<std::size_t>(numberAfter(target, "/stream/")));
        {
            std::lock_guard lock(mutex_);
            streamed_.push_back(sent);
        }
        changed_.notify_all();
        return;
    }
    if (startsWith(target, "/reset/"))
        return resetMidBody(client, static_cast<std::size_t>(numberAfter(target, "/reset/")));
    if (target == "/loop") return redirect(client, "/loop");
    // 13 is the length of "/redirect?to=". The rest is used as it stands, without
    // percent-decoding.
    if (startsWith(target, "/redirect?to=")) return redirect(client, target.substr(13));
    if (startsWith(target, "/hop/")) {
        // /hop/3 therefore takes three redirects, through 2 and 1 to 0, before "arrived".
        const int hops = numberAfter(target, "/hop/");
        if (hops == 0) return respond(client, 200, "arrived");
        return redirect(client, "/hop/" + std::to_string(hops - 1));
    }
    respond(client, 404, "no such route");
}

void LoopbackServer::holdUntilHangUp(int client) {
    {
        std::lock_guard lock(mutex_);
        ++slowHeld_;
    }
    changed_.notify_all();
    bool hungUp = false;
    const auto deadline = Clock::now() + kHoldBound;
    while (!stopping_ && !hungUp && Clock::now() < deadline) {
        if (!readable(client, kSliceMs)) continue;
        char buffer[256];
        // Further bytes from the client are read and dropped; only end of stream or an error
        // counts as a hang-up.
        hungUp = ::recv(client, buffer, sizeof(buffer), 0) <= 0;
    }
    {
        std::lock_guard lock(mutex_);
        --slowHeld_;
        // A hold ended by the deadline or by shutdown is released without being counted as a
        // hang-up. Both counters change under one lock, so a waiter sees them in step.
        if (hungUp) ++slowHangUps_;
    }
    changed_.notify_all();
}

RefusingPort::RefusingPort() {
    // Keeping the socket bound reserves the port, so no other program can start answering on it
    // during the test.
    socket_ = boundLoopbackSocket(port_);
}

RefusingPort::~RefusingPort() {
    ::close(socket_);
}

}  // namespace eng::test
