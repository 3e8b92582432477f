/*
 * Tests CurlHttp against servers on the loopback address, so no outside network is needed. get()
 * starts a request and its callback arrives later through poll(), so most tests use fetch(), which
 * polls until the response is stored and then returns it. LoopbackServer answers according to the
 * URL's path, and a child openssl process stands in for a TLS server whose certificate cannot be
 * verified. Polling is bounded, so a callback that never comes fails the test instead of hanging
 * it.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "engine/net/CurlHttp.h"

namespace eng {
namespace {

using test::LoopbackServer;
using test::RefusingPort;

// Far above the 300 ms of smallLimits(), so a timeout in the client reaches its callback before
// polling gives up.
constexpr auto kGiveUpAfter = std::chrono::seconds(10);

// Polls like the main loop until `finished` holds, giving up after a bound.
template <typename Condition>
bool pollUntil(Http& http, Condition finished) {
    // The steady clock is used because a change of the system time must not shorten or stretch the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + kGiveUpAfter;
    while (!finished() && std::chrono::steady_clock::now() < deadline) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, so a result that arrived in the last poll still counts.
    return finished();
}

class CurlHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1", 1);  // a proxy from the environment must not see loopback tests
        log.setEcho(false);
    }

    // The client gets a pointer to the fixture's log. Clients are locals of the test body, so they
    // are gone before the log is destroyed.
    std::unique_ptr<CurlHttp> client(HttpLimits limits = {}) {
        return std::make_unique<CurlHttp>("1.2.3", limits, &log);
    }

    HttpResponse fetch(Http& http, const std::string& url) {
        // The optional tells "no callback yet" apart from a response with default values. If
        // polling gives up, the expectation fails with the URL and a default response is returned,
        // so the caller's own checks still run.
        std::optional<HttpResponse> got;
        http.get(url, [&](const HttpResponse& response) { got = response; });
        EXPECT_TRUE(pollUntil(http, [&] { return got.has_value(); })) << url;
        return got.value_or(HttpResponse{});
    }

    static HttpLimits smallLimits() {
        HttpLimits limits;
        limits.connectTimeoutMs = 300;
        limits.totalTimeoutMs = 300;
        // 65536 bytes, the size on which the paths in the body cap test are built.
        limits.maxBodyBytes = 64 * 1024;
        return limits;
    }

    LoopbackServer server;
    Log log;
};

TEST_F(CurlHttpTest, CallbackRunsOnceFromPollOnTheCallingThread) {
    auto http = client();
    bool insidePoll = false;
    int calls = 0;
    bool ranInsidePoll = false;
    std::thread::id ranOn;
    http->get(server.url("/text"), [&](const HttpResponse&) {
        ++calls;
        // The flag is true only while poll() is running, so a callback made between polls would
        // record false. A callback from another thread could still fall inside that window, which
        // is why the thread id is recorded as well.
        ranInsidePoll = insidePoll;
        ranOn = std::this_thread::get_id();
    });
    // Nothing has polled yet, so a call at this point could only have come from get() itself or
    // from a background thread.
    EXPECT_EQ(calls, 0) << "ran inside get()";

    const auto deadline = std::chrono::steady_clock::now() + kGiveUpAfter;
    while (calls == 0 && std::chrono::steady_clock::now() < deadline) {
        insidePoll = true;
        http->poll();
        insidePoll = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Extra polls after the first delivery give a repeated callback the chance to show up in the
    // count.
    for (int frame = 0; frame < 5; ++frame) http->poll();

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ranInsidePoll);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(CurlHttpTest, TextBodyArrivesIntactWithTheUserAgent) {
    auto http = client();
    const HttpResponse response = fetch(*http, server.url("/text"));
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, LoopbackServer::textBody());
    // The part after the slash is the version string that client() passes to the constructor.
    EXPECT_EQ(server.lastUserAgent(), "ghostroom/1.2.3");
    EXPECT_EQ(http->requested(), std::vector<std::string>{server.url("/text")});
}

TEST_F(CurlHttpTest, OnlyTwoHundredsSucceed) {
    struct Case {
        int status;
        bool ok;
        const char* error;
    };
    // 299 and 300 mark the upper edge of success. A failed status keeps its number in the
    // response, unlike a failed connection, which reports 0. One client serves all the cases, so
    // an error must not carry over into the next response.
    const Case cases[] = {
        {200, true, ""},          {204, true, ""},          {299, true, ""},
        {404, false, "HTTP 404"}, {500, false, "HTTP 500"}, {300, false, "HTTP 300"},
        {304, false, "HTTP 304"},
    };
    auto http = client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const HttpResponse response = fetch(*http, server.url("/status/" + std::to_string(c.status)));
        EXPECT_EQ(response.ok, c.ok);
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.error, c.error);
    }
}

TEST_F(CurlHttpTest, BodyIsCappedWithOrWithoutALength) {
    struct Case {
        const char* path;
        bool ok;
    };
    // The cap is inclusive: 65536 bytes arrive whole, while 65537, one more, fail. A body over the
    // cap is dropped entirely and not handed over cut short.
    const Case cases[] = {
        {"/bytes/65536", true},   {"/bytes/65537", false},    {"/stream/65536", true},
        {"/stream/65537", false}, {"/stream/1048576", false},
    };
    auto http = client(smallLimits());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse response = fetch(*http, server.url(c.path));
        EXPECT_EQ(response.ok, c.ok) << response.error;
        if (c.ok) {
            EXPECT_EQ(response.body.size(), 65536u);
        } else {
            EXPECT_EQ(response.error, "too large");
            EXPECT_TRUE(response.body.empty());
        }
    }
}

TEST_F(CurlHttpTest, SlowServerTimesOut) {
    auto http = client(smallLimits());
    const HttpResponse response = fetch(*http, server.url("/slow"));
    EXPECT_FALSE(response.ok);
    // Status 0 means that no HTTP answer was received.
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, "timeout");
}

TEST_F(CurlHttpTest, RefusedConnectionFails) {
    // Kept alive until the fetch is over, so that the port goes on refusing.
    RefusingPort closed;
    auto http = client(smallLimits());
    const HttpResponse response = fetch(*http, "http://127.0.0.1:" + std::to_string(closed.port()) + "/text");
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error, "");
}

TEST_F(CurlHttpTest, HttpsToAPlainServerFailsTheHandshake) {
    // Uses the default limits instead of the 300 ms ones, because the failure has to come from the
    // handshake and a timeout is ruled out below.
    auto http = client();
    const HttpResponse response =
        fetch(*http, "https://127.0.0.1:" + std::to_string(server.port()) + "/text");
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error, "");
    EXPECT_NE(response.error, "timeout");
    EXPECT_TRUE(response.body.empty());
}

TEST_F(CurlHttpTest, RedirectsStayOnHttpAndAreBounded) {
    struct Case {
        std::string path;
        bool ok;
        std::string body;
    };
    // Names a real file in the source tree, so a client that followed the redirect would come back
    // with a body. The macro must expand to a string literal for the pieces to join.
    const std::string localFile = "file://" GHOSTROOM_SOURCE_DIR "/CMakeLists.txt";
    // Three hops still arrive and four do not, which fixes the redirect limit from both sides. The
    // last two cases differ only in their target: the same kind of redirect works within HTTP and
    // fails towards a local file.
    const Case cases[] = {
        {"/hop/3", true, "arrived"},
        {"/hop/4", false, ""},
        {"/redirect?to=/text", true, LoopbackServer::textBody()},
        {"/redirect?to=" + localFile, false, ""},
    };
    auto http = client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse response = fetch(*http, server.url(c.path));
        EXPECT_EQ(response.ok, c.ok) << response.error;
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.error.empty(), c.ok);
    }
}

TEST_F(CurlHttpTest, UrlsOutsideHttpFailOnce) {
    const std::string urls[] = {
        "file://" GHOSTROOM_SOURCE_DIR "/CMakeLists.txt",
        "ftp://127.0.0.1:" + std::to_string(server.port()) + "/",
        "not a url",
        "",
    };
    auto http = client(smallLimits());
    // Both vectors get their full size up front, so each callback writes to its own slot and the
    // vectors never reallocate.
    std::vector<int> calls(std::size(urls), 0);
    std::vector<HttpResponse> responses(std::size(urls));
    for (std::size_t i = 0; i < std::size(urls); ++i) {
        // The index is captured by value because the callback runs after the loop has moved on;
        // the vectors are captured by reference.
        http->get(urls[i], [&, i](const HttpResponse& response) {
            ++calls[i];
            responses[i] = response;
        });
    }
    // Waits until no counter is zero, in whatever order the callbacks come. The result is not
    // checked here, since a missing callback shows up as a count of 0 below.
    pollUntil(*http, [&] { return std::count(calls.begin(), calls.end(), 0) == 0; });
    for (int frame = 0; frame < 5; ++frame) http->poll();
    for (std::size_t i = 0; i < std::size(urls); ++i) {
        SCOPED_TRACE(urls[i]);
        EXPECT_EQ(calls[i], 1);
        EXPECT_FALSE(responses[i].ok);
        EXPECT_NE(responses[i].error, "");
        EXPECT_TRUE(responses[i].body.empty());
    }
}

TEST_F(CurlHttpTest, SlowRequestDoesNotHoldUpOthers) {
    auto http = client();
    bool slowDone = false;
    http->get(server.url("/slow"), [&](const HttpResponse&) { slowDone = true; });
    // The slow request must have reached the server before the next one starts, otherwise the two
    // might not overlap and the test would prove nothing.
    ASSERT_TRUE(server.waitForSlowRequest());
    const HttpResponse text = fetch(*http, server.url("/text"));
    EXPECT_TRUE(text.ok) << text.error;
    EXPECT_FALSE(slowDone);
    // Together with the flag above, this shows that the slow request was still open when the other
    // had finished.
    EXPECT_TRUE(server.holdingSlowRequest());
    EXPECT_EQ(http->requested(), (std::vector<std::string>{server.url("/slow"), server.url("/text")}));
}

TEST_F(CurlHttpTest, DestructorAbortsARequestInFlight) {
    // With a minute for each limit, neither can end the transfer during the test, so a hang-up has
    // to come from the destructor.
    HttpLimits patient;
    patient.connectTimeoutMs = 60000;
    patient.totalTimeoutMs = 60000;
    auto http = client(patient);
    bool called = false;
    http->get(server.url("/slow"), [&](const HttpResponse&) { called = true; });
    ASSERT_TRUE(server.waitForSlowRequest());

    http.reset();

    // The server never answered, so only an aborted transfer lets the destructor return this
    // early: the client hung up while the server was still holding the request.
    EXPECT_TRUE(server.waitForSlowHangUp());
    // An aborted request is dropped without a callback. Callers depend on this when a callback
    // refers to objects that may be gone by then.
    EXPECT_FALSE(called);
}

// -- a bad network or a bad server ------------------------------------------------------------

TEST_F(CurlHttpTest, ABrokenAnswerFailsWithNothingKept) {
    struct Case {
        const char* path;
        const char* why;
    };
    const Case cases[] = {
        {"/reset/20000", "the connection is reset in the middle of the body"},
        {"/loop", "a redirect that leads back to itself"},
    };
    auto http = client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const HttpResponse response = fetch(*http, server.url(c.path));
        EXPECT_FALSE(response.ok);
        EXPECT_NE(response.error, "");
        // The failure must be recognised as it happens and not merely waited out. Bytes that came
        // in before a reset are discarded too.
        EXPECT_NE(response.error, "timeout");
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(CurlHttpTest, AHugeBodyIsCutOffWhileItArrives) {
    // 10 * 2^20 = 10485760 bytes, well over the cap, which leaves plenty unsent when the client
    // hangs up.
    constexpr std::size_t kTenMegabytes = 10u << 20;
    auto http = client();  // the shipped limits: 4 MB
    const HttpResponse response = fetch(*http, server.url("/stream/" + std::to_string(kTenMegabytes)));
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.error, "too large");
    EXPECT_TRUE(response.body.empty());
    // The client hung up once past its cap, so the rest was never sent to it or held.
    const std::optional<std::size_t> sent = server.waitForStreamEnd();
    ASSERT_TRUE(sent.has_value());
    // Compared with the full size and not with the cap, because socket buffers let the server send
    // somewhat more than the client accepts.
    EXPECT_LT(*sent, kTenMegabytes);
}

/// `openssl s_server` on a loopback port with a certificate it signed itself.
class SelfSignedServer {
public:
    // Makes the key and certificate, picks a port, starts the server as a child process and
    // returns once it accepts connections. Any step that fails throws, so a constructed object is
    // ready for use.
    explicit SelfSignedServer(const std::string& folder) {
        // The key is written without a passphrase (-nodes), so the server can start without
        // prompting for one.
        const std::string key = folder + "/key.pem", cert = folder + "/cert.pem";
        const std::string make =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key +
            " -out " + cert + " >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl cannot make a certificate");
        port_ = freePort();
        pid_ = fork();
        if (pid_ == 0) {
            const std::string port = std::to_string(port_);
            // The child's output goes to /dev/null so that it does not mix with the test's own.
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", port.c_str(), "-cert",
                   cert.c_str(), "-key", key.c_str(), static_cast<char*>(nullptr));
            // Reached only if execlp failed. _exit ends the child without running exit handlers or
            // flushing buffers copied from the test process.
            _exit(127);
        }
        if (!waitUntilListening()) throw std::runtime_error("openssl s_server did not start");
    }
    ~SelfSignedServer() {
        // A pid of -1 must never reach kill(), where it means every process the user may signal.
        // Waiting afterwards reaps the child, so it has really ended before its folder is deleted.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    static int freePort() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is still zero here, which asks the kernel to choose a free one. getsockname()
        // then writes the choice into the same struct, in network byte order.
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }
    bool waitUntilListening() const {
        // 200 attempts 25 ms apart give the server about five seconds to start.
        for (int attempt = 0; attempt < 200; ++attempt) {
            // Each attempt opens a new socket, since one whose connect failed cannot portably be
            // used again.
            const int s = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(port_));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const bool up = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            close(s);
            if (up) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

    int port_ = 0;
    pid_t pid_ = -1;
};

TEST_F(CurlHttpTest, ACertificateThatDoesNotVerifyFailsTheRequest) {
    // A writable array and not a pointer to a literal, because mkdtemp replaces the X characters
    // in place.
    char folder[] = "/tmp/ghostroom-tls-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    {
        // The block ends the client and then the server before the folder holding the key and
        // certificate is removed.
        SelfSignedServer tls(folder);
        auto http = client();
        const HttpResponse response = fetch(*http, tls.url());
        EXPECT_FALSE(response.ok);
        EXPECT_EQ(response.status, 0) << "nothing was read from a server that could not be verified";
        // Looking for this word separates a rejected certificate from other failures that also
        // give status 0, such as a refused connection.
        EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
        EXPECT_TRUE(response.body.empty());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace eng
