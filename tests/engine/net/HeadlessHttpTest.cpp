/*
 * Tests an HTTP client that answers from canned responses. Answers are registered with respond(),
 * load() or loadFile(), a request is made with get() or getImage(), and its callback runs only
 * from a later poll(). The base fixture supplies a quiet log and a fresh client to each test, with
 * answerFor() as the usual round trip. A second fixture adds a temporary folder for tables and the
 * body files they name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HeadlessHttp.h"

namespace eng {
namespace {

// The explicit length of 8 covers the PNG signature only. The tail is plain text, so a body
// accepted as a picture here shows that its leading bytes were checked, not that it decodes.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "rest of the picture";
const std::string kJpeg = std::string("\xff\xd8\xff\xe0", 4) + "rest of the picture";

// Leaves `error` at its default, which the tests expect to be empty on success.
HttpResponse success(std::string body) {
    HttpResponse response;
    response.ok = true;
    response.status = 200;
    response.body = std::move(body);
    return response;
}

class HeadlessHttpTest : public ::testing::Test {
protected:
    // Many tests provoke errors on purpose, so echoing is off; errorCount() still counts them.
    void SetUp() override { log.setEcho(false); }

    // Asks for `url` and returns what one poll delivers, checking nothing arrives inside get().
    std::optional<HttpResponse> answerFor(const std::string& url) {
        // The callback writes to this local by reference, so it has to run during the poll below
        // and not after the function returns. The result stays nullopt if nothing was delivered.
        std::optional<HttpResponse> got;
        http.get(url, [&](const HttpResponse& response) { got = response; });
        EXPECT_FALSE(got.has_value()) << "delivered inside get()";
        http.poll();
        return got;
    }

    Log log;
    // Declared after `log`, so it is built after the log it points to and destroyed before it.
    HeadlessHttp http{&log};
};

TEST_F(HeadlessHttpTest, CannedAnswerArrivesFromPollOnly) {
    http.respond("https://example.test/switch.txt", success("banner=on\n"));
    int calls = 0;
    HttpResponse got;
    http.get("https://example.test/switch.txt", [&](const HttpResponse& response) {
        ++calls;
        got = response;
    });
    EXPECT_EQ(calls, 0);
    http.poll();
    // A second poll must not deliver the same answer again, hence one call in total.
    http.poll();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "banner=on\n");
}

TEST_F(HeadlessHttpTest, UnknownUrlFailsOfflineAndIsRecorded) {
    http.respond("https://example.test/a", success("a"));
    const auto got = answerFor("https://example.test/b");
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->ok);
    // Status 0 means there was no HTTP answer at all, which tells this failure apart from a
    // server's error status.
    EXPECT_EQ(got->status, 0);
    EXPECT_EQ(got->error, "offline");
    answerFor("https://example.test/a");
    // Unanswered requests are recorded as well as answered ones, in the order they were made: b
    // before a.
    EXPECT_EQ(http.requested(),
              (std::vector<std::string>{"https://example.test/b", "https://example.test/a"}));
}

TEST_F(HeadlessHttpTest, RequestMadeFromACallbackWaitsForTheNextPoll) {
    http.respond("https://example.test/second", success("2"));
    bool secondArrived = false;
    // No answer is registered for this URL. Its callback still runs, with the offline failure, and
    // that is enough to issue the nested request.
    http.get("https://example.test/first", [&](const HttpResponse&) {
        http.get("https://example.test/second", [&](const HttpResponse&) { secondArrived = true; });
    });
    http.poll();
    // Delivering the nested answer in the same poll would let a callback that always asks again
    // keep one poll() from ending.
    EXPECT_FALSE(secondArrived);
    http.poll();
    EXPECT_TRUE(secondArrived);
}

TEST_F(HeadlessHttpTest, GetImageAcceptsOnlyPictures) {
    struct Case {
        std::string body;
        bool ok;
        std::string error;
    };
    // Every case is sent with status 200, so a failure can only come from the body. Cutting the
    // PNG text to 7 bytes drops the last signature byte, which shows that a partial match is
    // refused.
    const Case cases[] = {
        {kPng, true, ""},
        {kJpeg, true, ""},
        {"<html>captive portal</html>", false, "not an image"},
        {kPng.substr(0, 7), false, "not an image"},
        {"", false, "not an image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Reuses one URL for all cases, so each respond() has to replace the answer before it;
        // otherwise the second case would still receive the first body.
        http.respond("https://example.test/banner", success(c.body));
        std::optional<HttpResponse> got;
        http.getImage("https://example.test/banner", [&](const HttpResponse& response) { got = response; });
        EXPECT_FALSE(got.has_value());
        http.poll();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->ok, c.ok);
        EXPECT_EQ(got->error, c.error);
        // A refused body still reaches the callback unchanged; only `ok` and `error` tell the
        // caller that it is no picture.
        EXPECT_EQ(got->body, c.body);
    }
}

TEST_F(HeadlessHttpTest, GetImageKeepsTheOriginalFailure) {
    std::optional<HttpResponse> got;
    http.getImage("https://example.test/missing.png", [&](const HttpResponse& response) { got = response; });
    http.poll();
    ASSERT_TRUE(got.has_value());
    // Running the picture check on a failed response too would replace this reason with "not an
    // image".
    EXPECT_EQ(got->error, "offline");
}

// Gives each test its own folder, named after the running test so that tests do not share files,
// and removes it with its contents afterwards.
class HeadlessHttpFilesTest : public HeadlessHttpTest {
protected:
    void SetUp() override {
        // The override replaces the base version, so it has to be called by hand or the log would
        // echo.
        HeadlessHttpTest::SetUp();
        folder =
            std::filesystem::path(::testing::TempDir()) /
            ("headless_http_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        write(folder / "banner.png", kPng);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static void write(const std::filesystem::path& file, const std::string& bytes) {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before anything reads it. Binary mode keeps the line-end bytes of the PNG
        // signature intact.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path folder;
};

TEST_F(HeadlessHttpFilesTest, TableEntriesBecomeAnswers) {
    // An entry without a status counts as 200, and a bodyFile is looked up in the folder given to
    // load(). The 404 entry names no error and gets "HTTP 404", while the status 0 entry brings
    // its own text.
    const auto table = nlohmann::json::parse(R"({
        "https://example.test/switch.txt": {"status": 200, "body": "banner=on"},
        "https://example.test/default": {"body": "no status given"},
        "https://example.test/banner.png": {"bodyFile": "banner.png"},
        "https://example.test/gone": {"status": 404, "body": "not found"},
        "https://example.test/stuck": {"status": 0, "error": "timeout"}
    })");
    ASSERT_TRUE(http.load(table, folder));

    struct Case {
        std::string url;
        bool ok;
        int status;
        std::string error;
        std::string body;
    };
    const Case cases[] = {
        {"https://example.test/switch.txt", true, 200, "", "banner=on"},
        {"https://example.test/default", true, 200, "", "no status given"},
        {"https://example.test/banner.png", true, 200, "", kPng},
        {"https://example.test/gone", false, 404, "HTTP 404", "not found"},
        {"https://example.test/stuck", false, 0, "timeout", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto got = answerFor(c.url);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->ok, c.ok);
        EXPECT_EQ(got->status, c.status);
        EXPECT_EQ(got->error, c.error);
        EXPECT_EQ(got->body, c.body);
    }
}

TEST_F(HeadlessHttpFilesTest, MalformedTableAddsNothing) {
    // Apart from the bare array, each table pairs a valid entry with a faulty one, to show that
    // one bad entry discards the whole table.
    const char* tables[] = {
        R"([])",
        R"({"https://example.test/ok": {"body": "fine"}, "https://example.test/bad": "just text"})",
        R"({"https://example.test/ok": {"body": "fine"}, "https://example.test/bad": {"status": "200"}})",
        R"({"https://example.test/ok": {"body": "fine"}, "https://example.test/bad": {"status": -1}})",
        R"({"https://example.test/ok": {"body": "fine"}, "https://example.test/bad": {"body": 5}})",
        R"({"https://example.test/ok": {"body": "fine"}, "https://example.test/bad": {"bodyFile": "nope.png"}})",
        R"({"https://example.test/ok": {"body": "fine"},
            "https://example.test/bad": {"body": "x", "bodyFile": "banner.png"}})",
    };
    for (const char* text : tables) {
        SCOPED_TRACE(text);
        // The log lives through the whole loop, so each table is judged by the increase and not by
        // the total.
        const auto errorsBefore = log.errorCount();
        EXPECT_FALSE(http.load(nlohmann::json::parse(text), folder));
        EXPECT_GT(log.errorCount(), errorsBefore);
        const auto got = answerFor("https://example.test/ok");
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->error, "offline");
    }
}

TEST_F(HeadlessHttpFilesTest, LoadFileReadsBodiesBesideIt) {
    write(folder / "responses.json", R"({"https://example.test/banner.png": {"bodyFile": "banner.png"}})");
    // Only the table's path is passed, so banner.png has to be found relative to the folder of
    // that table.
    ASSERT_TRUE(http.loadFile(folder / "responses.json"));
    const auto got = answerFor("https://example.test/banner.png");
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->ok);
    EXPECT_EQ(got->body, kPng);
}

TEST_F(HeadlessHttpFilesTest, LoadFileRejectsMissingOrBrokenFiles) {
    write(folder / "broken.json", R"({"https://example.test/a": )");
    EXPECT_FALSE(http.loadFile(folder / "broken.json"));
    EXPECT_FALSE(http.loadFile(folder / "absent.json"));
    // One error for the unparsable file and one for the absent one.
    EXPECT_EQ(log.errorCount(), 2u);
}

}  // namespace
}  // namespace eng
