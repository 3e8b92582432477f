/*
 * Keeps the newest lines in a bounded queue under one mutex, numbering each so that readers can
 * ask for what came after a line they know.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

void Log::write(LogLevel level, const std::string& text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, text, ++serial_});
    // Counts stay right after old lines are dropped, since errors and serials are tallied here and
    // not from the queue.
    if (level == LogLevel::Error) ++errors_;
    while (lines_.size() > keep_) lines_.pop_front();
    if (echo_) {
        std::fprintf(stderr, "%s %s\n", level == LogLevel::Error ? "[error]" : "[info]", text.c_str());
    }
}

// Returns copies, so the caller can read them after the lock is released.
std::vector<LogLine> Log::since(std::size_t after) const {
    std::lock_guard lock(mutex_);
    std::vector<LogLine> out;
    for (const auto& line : lines_)
        if (line.serial > after) out.push_back(line);
    return out;
}

std::size_t Log::lastSerial() const {
    std::lock_guard lock(mutex_);
    return serial_;
}

std::vector<LogLine> Log::recent(std::size_t count) const {
    std::lock_guard lock(mutex_);
    // With 500 lines kept and a count of 20, copying starts at index 480; a larger count than is
    // kept starts at 0, which avoids unsigned wraparound.
    std::size_t first = lines_.size() > count ? lines_.size() - count : 0;
    return {lines_.begin() + static_cast<std::ptrdiff_t>(first), lines_.end()};
}

std::size_t Log::errorCount() const {
    std::lock_guard lock(mutex_);
    return errors_;
}

}  // namespace eng
