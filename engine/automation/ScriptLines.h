// Where an automation script's lines come from: a file, a pipe or standard input, read in
// bounded lines, with waits short enough that a stop request ends the run at once.
#pragma once

#include <cstddef>
#include <string>

namespace eng {

/// No command comes near this; a longer line is refused instead of held.
inline constexpr std::size_t kMaxScriptLineBytes = 64 * 1024;

class ScriptLines {
public:
    enum class Read {
        Line,     // `line` holds the next line, without its line break
        TooLong,  // the next line was longer than kMaxScriptLineBytes; it is skipped
        End,      // no more lines
        Stopped,  // a stop was requested (see StopRequest.h) while waiting for input
        Failed,   // reading failed
    };

    virtual ~ScriptLines() = default;
    virtual Read next(std::string& line) = 0;
};

/// The lines of an open file descriptor, which stays the caller's.
class FdScriptLines final : public ScriptLines {
public:
    explicit FdScriptLines(int fd, std::size_t maxLineBytes = kMaxScriptLineBytes)
        : fd_(fd), maxLineBytes_(maxLineBytes) {}

    Read next(std::string& line) override;

private:
    enum class Fill { Waited, End, Stopped, Failed };
    /// Waits a short slice for input and appends what came.
    Fill fill();

    int fd_;
    std::size_t maxLineBytes_;
    std::string buffer_;
    bool skipping_ = false;  // inside an over-long line, until its line break
    bool ended_ = false;
};

}  // namespace eng
