// The game's log: information and error lines, written to stderr and kept for the
// in-game console and the automation harness.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// How much outside text one log line shows.
inline constexpr std::size_t kLoggedOutsideBytes = 200;

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    std::size_t serial;  // increases by one per line, from 1
};

class Log {
public:
    explicit Log(std::size_t keep = 500) : keep_(keep) {}

    void info(const std::string& text) { write(LogLevel::Info, text); }
    void error(const std::string& text) { write(LogLevel::Error, text); }
    void write(LogLevel level, const std::string& text);

    /// Lines with a serial above `after`, oldest first (only those still kept).
    std::vector<LogLine> since(std::size_t after) const;
    /// The serial of the newest line, 0 before the first.
    std::size_t lastSerial() const;
    /// The most recent `count` lines, oldest first.
    std::vector<LogLine> recent(std::size_t count) const;
    std::size_t errorCount() const;

    /// When false, lines are only kept, not printed (tests that expect errors).
    void setEcho(bool echo) { echo_ = echo; }

private:
    mutable std::mutex mutex_;
    std::deque<LogLine> lines_;
    std::size_t keep_;
    std::size_t serial_ = 0;
    std::size_t errors_ = 0;
    bool echo_ = true;
};

/// Text from outside the game (server answers, addresses, file contents, script lines) made
/// safe to log: control characters, backslashes and bytes that are not UTF-8 become escapes
/// (\n, \t, \\, \xNN), so it can neither forge log lines nor move a terminal, and
/// past `maxBytes` of the text the rest is cut with a note of how much was left out.
std::string escapeForLog(std::string_view text, std::size_t maxBytes = kLoggedOutsideBytes);

}  // namespace eng
