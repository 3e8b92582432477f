// A script's lines read from a pipe: bounded, in order, and given up on a stop request.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/automation/ScriptLines.h"
#include "engine/core/StopRequest.h"

namespace eng {
namespace {

using Read = ScriptLines::Read;

// For reads other than Line, readAll() leaves the text empty, so a comparison does not depend on
// what next() left in its argument.
struct Got {
    Read read;
    std::string line;  // for Read::Line
    friend bool operator==(const Got&, const Got&) = default;
};

// Lets GoogleTest print a readable value when two lists of reads differ.
std::ostream& operator<<(std::ostream& out, const Got& got) {
    return out << static_cast<int>(got.read) << " \"" << got.line << "\"";
}

/// Every read of `input` until the end, with lines of at most `maxLine` bytes.
std::vector<Got> readAll(const std::string& input, std::size_t maxLine) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    // The whole input is written before anything reads, so it must fit in the pipe's buffer. The
    // longest case is about 5000 bytes; a far larger one would block here.
    EXPECT_EQ(write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    // With the writing end closed the reader meets the end of the input instead of waiting for
    // more.
    close(ends[1]);
    FdScriptLines lines(ends[0], maxLine);
    std::vector<Got> got;
    for (;;) {
        std::string line;
        const Read read = lines.next(line);
        got.push_back({read, read == Read::Line ? line : ""});
        // A line that is too long does not end the script, so reading goes on to the line after
        // it.
        if (read != Read::Line && read != Read::TooLong) break;
    }
    close(ends[0]);
    return got;
}

TEST(ScriptLines, LinesArriveInOrderAndLongOnesAreSkipped) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<Got> reads;
    };
    const Case cases[] = {
        {"two lines", "a\nb\n", {{Read::Line, "a"}, {Read::Line, "b"}, {Read::End, ""}}},
        {"the last without a line break",
         "a\nlast",
         {{Read::Line, "a"}, {Read::Line, "last"}, {Read::End, ""}}},
        {"nothing", "", {{Read::End, ""}}},
        {"an empty line",
         "\n\nx\n",
         {{Read::Line, ""}, {Read::Line, ""}, {Read::Line, "x"}, {Read::End, ""}}},
        {"exactly the limit", "12345678\n", {{Read::Line, "12345678"}, {Read::End, ""}}},
        {"one byte over", "123456789\nok\n", {{Read::TooLong, ""}, {Read::Line, "ok"}, {Read::End, ""}}},
        {"far over, then more",
         std::string(5000, 'x') + "\nok",
         {{Read::TooLong, ""}, {Read::Line, "ok"}, {Read::End, ""}}},
        {"far over without end", std::string(5000, 'x'), {{Read::TooLong, ""}, {Read::End, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit of 8 does not count the line break: "12345678" is read, "123456789" is not. A
        // line of 5000 bytes still gives one TooLong, not one for each buffer read.
        EXPECT_EQ(readAll(c.input, 8), c.reads);
    }
}

TEST(ScriptLines, AStopRequestEndsTheWaitForALine) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);  // the writing end stays open: the script never ends by itself
    ASSERT_EQ(write(ends[1], "frame 1\nfra", 11), 11);
    FdScriptLines lines(ends[0]);
    std::string line;
    EXPECT_EQ(lines.next(line), Read::Line);
    EXPECT_EQ(line, "frame 1");
    // The unfinished "fra" is still pending. The next read has to report the stop, neither
    // returning those three bytes as a line nor waiting for the rest.
    requestStop(SIGTERM);
    EXPECT_EQ(lines.next(line), Read::Stopped);
    EXPECT_EQ(stopSignal(), SIGTERM);
    // The request is not tied to this reader, so it is cleared before later tests in the same
    // process can see it.
    clearStopRequest();
    close(ends[0]);
    close(ends[1]);
}

}  // namespace
}  // namespace eng
