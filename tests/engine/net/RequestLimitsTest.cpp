// Per-request body caps, redirects that leave the host, and PNG headers read before decoding.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "engine/net/CurlHttp.h"
#include "engine/net/HeadlessHttp.h"
#include "engine/net/PngHeader.h"

namespace eng {
namespace {

using test::LoopbackServer;

// HTTP clients are run against a loopback server or canned answers, and the tests check which
// responses are refused and with which error text. A client makes progress only when polled, so
// this helper issues a get and then polls until the callback has stored a response. After ten
// seconds without one the test fails and a default response is returned, which lets the caller
// carry on. The fixture supplies the server, a quiet log and a client with default limits. The
// last part needs no network: it builds PNG headers byte by byte and checks which of them yield a
// size.
HttpResponse fetch(Http& http, const std::string& url, std::size_t cap) {
    std::optional<HttpResponse> got;
    http.get(
        url, [&](const HttpResponse& response) { got = response; }, cap);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!got && std::chrono::steady_clock::now() < deadline) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(got.has_value()) << url;
    return got.value_or(HttpResponse{});
}

class RequestLimitsTest : public ::testing::Test {
protected:
    // A proxy named in the environment would otherwise be asked for loopback addresses too, so the
    // exemption is set before any request goes out.
    void SetUp() override {
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);
        log.setEcho(false);
    }
    LoopbackServer server;
    // Declared before the client, which holds its address: members are destroyed in reverse order,
    // so the client goes first.
    Log log;
    CurlHttp http{"1.2.3", HttpLimits{}, &log};
};

TEST_F(RequestLimitsTest, EachRequestMayCapItsBodyBelowTheClients) {
    struct Case {
        const char* path;
        // Zero sets no cap for the request itself, so 70000 bytes still arrive under the client's
        // own limit.
        std::size_t cap;
        bool ok;
    };
    // The cap is inclusive: 1000 bytes pass a cap of 1000 and 1001 do not. The stream row has no
    // Content-Length, so its overrun shows only as the bytes are counted on arrival. In the last
    // row 70000 exceeds 64 * 1024 = 65536.
    const Case cases[] = {
        {"/bytes/1000", 1000, true}, {"/bytes/1001", 1000, false},       {"/stream/1001", 1000, false},
        {"/bytes/70000", 0, true},   {"/bytes/70000", 64 * 1024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " cap " + std::to_string(c.cap));
        const HttpResponse response = fetch(http, server.url(c.path), c.cap);
        EXPECT_EQ(response.ok, c.ok) << response.error;
        if (!c.ok) {
            EXPECT_EQ(response.error, "too large");
        }
    }
}

TEST_F(RequestLimitsTest, CapAboveTheClientsOwnDoesNotRaiseIt) {
    HttpLimits small;
    small.maxBodyBytes = 100;
    CurlHttp tight("1.2.3", small, &log);
    // The request allows 1 << 20 = 1048576 bytes, yet the client's 100 still holds, so a body of
    // 101 is one too many: the smaller of the two caps decides.
    EXPECT_EQ(fetch(tight, server.url("/bytes/101"), 1 << 20).error, "too large");
}

TEST_F(RequestLimitsTest, RedirectsOnlyFollowWithinTheSameHost) {
    const std::string port = std::to_string(server.port());
    // Both servers are alive at once, so their ports are bound to differ.
    LoopbackServer other;  // the same host on another port
    const std::string otherPort = std::to_string(other.port());
    struct Case {
        std::string target;
        bool ok;
        std::string error;
    };
    // Hosts are compared as written, not by what they resolve to, so localhost is refused after
    // 127.0.0.1. The scheme is compared without regard to case. For example.invalid the refusal is
    // expected, not a failed name lookup, so the target must be judged before it is contacted.
    const Case cases[] = {
        {"/text", true, ""},
        {"http://127.0.0.1:" + port + "/text", true, ""},
        {"http://localhost:" + port + "/text", false, "redirect to another host"},
        {"http://example.invalid/text", false, "redirect to another host"},
        {"ftp://127.0.0.1:" + port + "/", false, "redirect outside http"},
        {"http://127.0.0.1:" + otherPort + "/text", false, "redirect to another port"},
        {"https://127.0.0.1:" + port + "/text", false, "redirect to another scheme"},
        {"HTTP://127.0.0.1:" + port + "/text", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const HttpResponse response = fetch(http, server.url("/redirect?to=" + c.target), 0);
        EXPECT_EQ(response.ok, c.ok) << response.error;
        EXPECT_EQ(response.error, c.error);
        if (c.ok) {
            EXPECT_EQ(response.body, LoopbackServer::textBody());
        }
    }
    // Starting at /hop/3 takes three redirects (to 2, 1 and 0) and arrives; /hop/4 needs a fourth
    // and is given up.
    EXPECT_EQ(fetch(http, server.url("/hop/3"), 0).body, "arrived");
    EXPECT_EQ(fetch(http, server.url("/hop/4"), 0).error, "too many redirects");
}

TEST(RequestRecord, ClientsKeepOnlyTheLatestUrls) {
    Log log;
    log.setEcho(false);
    HeadlessHttp headless(&log);
    CurlHttp curl("1.2.3", HttpLimits{}, &log);
    constexpr int kRequests = 1000;
    auto url = [](int i) { return "ftp://127.0.0.1/" + std::to_string(i); };  // fails at once
    for (Http* http : {static_cast<Http*>(&headless), static_cast<Http*>(&curl)}) {
        int answered = 0;
        for (int i = 0; i < kRequests; ++i) http->get(url(i), [&](const HttpResponse&) { ++answered; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Failed requests have to be answered as well, so the count must reach 1000 before the
        // record is read.
        while (answered < kRequests && std::chrono::steady_clock::now() < deadline) {
            http->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(answered, kRequests);
        const std::vector<std::string> kept = http->requested();
        ASSERT_EQ(kept.size(), RecentUrls::kKept);
        // The record runs from oldest to newest. Requests are numbered 0 to 999, so the last one
        // kept is 999 and the first is 1000 - kKept.
        EXPECT_EQ(kept.front(), url(kRequests - static_cast<int>(RecentUrls::kKept)));
        EXPECT_EQ(kept.back(), url(kRequests - 1));
    }
}

TEST(RedirectRefusal, ARedirectKeepsSchemeHostAndPort) {
    struct Case {
        const char* from;
        const char* to;
        const char* refusal;  // empty: followed
    };
    // A missing port counts as the scheme's default, so https without a port equals 443 and http
    // equals 80, while 8080 to no port is a move to 80. Host names ignore case. Going from https
    // to http changes the default port as well, but the scheme is what gets reported.
    const Case cases[] = {
        {"https://a.test/x", "https://a.test/y", ""},
        {"https://a.test/x", "https://a.test:443/y", ""},
        {"http://a.test/x", "http://A.TEST:80/y", ""},
        {"https://a.test/x", "http://a.test/x", "redirect to another scheme"},
        {"http://a.test/x", "https://a.test/x", "redirect to another scheme"},
        {"https://a.test/x", "https://a.test:8443/x", "redirect to another port"},
        {"http://a.test:8080/x", "http://a.test/x", "redirect to another port"},
        {"https://a.test/x", "https://b.test/x", "redirect to another host"},
        {"https://a.test/x", "file:///etc/passwd", "redirect outside http"},
        {"https://a.test/x", "not a url", "redirect outside http"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(redirectRefusal(c.from, c.to), c.refusal) << c.from << " -> " << c.to;
}

TEST(HeadlessRequestLimits, CannedBodiesKeepTheRequestsCap) {
    Log log;
    log.setEcho(false);
    HeadlessHttp http(&log);
    HttpResponse ok;
    ok.ok = true;
    ok.status = 200;
    ok.body = std::string(10, 'x');
    http.respond("https://example.test/ten", ok);
    EXPECT_TRUE(fetch(http, "https://example.test/ten", 10).ok);
    // One canned answer serves both fetches. Its ten bytes fit a cap of 10; at 9 the body is
    // dropped whole instead of being cut to size.
    const HttpResponse capped = fetch(http, "https://example.test/ten", 9);
    EXPECT_FALSE(capped.ok);
    EXPECT_EQ(capped.error, "too large");
    EXPECT_TRUE(capped.body.empty());
}

// The first 33 bytes of a PNG: signature, IHDR of w x h, 8-bit RGBA, and its checksum.
std::string pngHeader(std::uint32_t w, std::uint32_t h, unsigned char depth = 8, unsigned char colour = 6) {
    // PNG stores its integers with the highest byte first: 640 becomes 00 00 02 80.
    auto be = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    std::string chunk =
        "IHDR" + be(w) + be(h) + std::string{static_cast<char>(depth), static_cast<char>(colour), 0, 0, 0};
    // PNG's CRC-32, worked bit by bit: it starts from all ones, covers the chunk's type and data
    // but not its length, and is inverted when written out below.
    std::uint32_t crc = 0xffffffffu;
    for (char c : chunk) {
        // Without the cast a negative char would be sign-extended and disturb the upper bits of
        // the checksum.
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k) crc = (crc & 1u) ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    // The length field counts the data alone: two 4-byte sizes and five single bytes make 13. With
    // 8 bytes of signature, 4 of length, 17 of chunk and 4 of checksum the total is 33.
    return std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + chunk + be(~crc);
}

TEST(PngHeader, ReadsTheSizeOnlyFromAWellFormedHeader) {
    std::string wrongChecksum = pngHeader(640, 100);
    // The checksum fills bytes 29 to 32, so this flips one bit inside it and leaves the rest
    // intact.
    wrongChecksum[30] = static_cast<char>(wrongChecksum[30] ^ 1);
    std::string notIhdr = pngHeader(640, 100);
    // Byte 12 is the first letter of the chunk type, right after the signature and the length.
    notIhdr[12] = 'X';
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::pair<std::uint32_t, std::uint32_t>> size;
    };
    // Bytes after the header are ignored, while 32 bytes are one short of a whole header. Depth
    // and colour type are judged too: depth 4 goes with palette type 3, but a depth of 3 or a
    // colour type of 5 does not exist in PNG.
    const Case cases[] = {
        {"banner", pngHeader(640, 100) + "rest of the file", std::pair{640u, 100u}},
        {"large", pngHeader(4096, 4096), std::pair{4096u, 4096u}},
        {"palette", pngHeader(3, 5, 4, 3), std::pair{3u, 5u}},
        {"cut short", pngHeader(640, 100).substr(0, 32), std::nullopt},
        {"wrong checksum", wrongChecksum, std::nullopt},
        {"another first chunk", notIhdr, std::nullopt},
        {"no width", pngHeader(0, 100), std::nullopt},
        {"bad depth", pngHeader(10, 10, 3, 6), std::nullopt},
        {"bad colour type", pngHeader(10, 10, 8, 5), std::nullopt},
        {"jpeg", std::string("\xff\xd8\xff\xe0", 4) + std::string(40, 'j'), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto size = readPngSize(c.bytes);
        // Stops here on a mismatch, so that neither optional is read below while empty.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_EQ(size->width, c.size->first);
            EXPECT_EQ(size->height, c.size->second);
        }
    }
}

}  // namespace
}  // namespace eng
