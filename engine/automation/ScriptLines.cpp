/*
 * Cuts a file descriptor's bytes into lines without holding more than the line limit plus one
 * chunk. next() first serves what buffer_ already holds and calls fill() only when no full line is
 * there. skipping_ and ended_ carry an over-long line and the end of input from one call to the
 * next.
 */
#include "engine/automation/ScriptLines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/core/StopRequest.h"

namespace eng {

namespace {

// The longest a stop request waits for a script that sends nothing.
constexpr int kStopCheckMs = 50;
constexpr std::size_t kChunkBytes = 4096;

}  // namespace

ScriptLines::Read FdScriptLines::next(std::string& line) {
    for (;;) {
        const std::size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            // A line of exactly maxLineBytes_ is still accepted.
            const bool dropped = skipping_ || end > maxLineBytes_;
            if (!dropped) line.assign(buffer_, 0, end);
            buffer_.erase(0, end + 1);
            // TooLong was returned when skipping began, so the line's tail is dropped without a
            // second report.
            if (std::exchange(skipping_, false)) continue;  // the end of a line already refused
            return dropped ? Read::TooLong : Read::Line;
        }
        if (skipping_) {
            buffer_.clear();
        } else if (buffer_.size() > maxLineBytes_) {
            // Refused before its line break has arrived, so an endless line cannot fill the
            // memory.
            buffer_.clear();
            skipping_ = true;
            return Read::TooLong;
        }
        if (ended_) {
            // A last line without a line break still counts, but not the rest of a refused one.
            if (skipping_ || buffer_.empty()) return Read::End;
            line = std::exchange(buffer_, {});
            return Read::Line;
        }
        switch (fill()) {
            // Either bytes came or the wait ran out; the loop looks at the buffer again in both
            // cases.
            case Fill::Waited:
                break;
            case Fill::End:
                ended_ = true;
                break;
            case Fill::Stopped:
                return Read::Stopped;
            case Fill::Failed:
                return Read::Failed;
        }
    }
}

FdScriptLines::Fill FdScriptLines::fill() {
    if (stopSignal() != 0) return Fill::Stopped;
    pollfd wanted{fd_, POLLIN, 0};
    const int ready = ::poll(&wanted, 1, kStopCheckMs);
    // A signal may interrupt the wait; the next call then sees a stop request.
    if (ready < 0) return errno == EINTR ? Fill::Waited : Fill::Failed;
    if (ready == 0) return Fill::Waited;
    char chunk[kChunkBytes];
    // A closed pipe also wakes poll(), and read() then returns 0, the end.
    const ssize_t got = ::read(fd_, chunk, sizeof chunk);
    if (got > 0) {
        buffer_.append(chunk, static_cast<std::size_t>(got));
        return Fill::Waited;
    }
    if (got == 0) return Fill::End;
    return errno == EINTR || errno == EAGAIN ? Fill::Waited : Fill::Failed;
}

}  // namespace eng
