/*
 * Keeps the latest log lines in memory under one mutex, echoing them to stderr, and escapes
 * foreign text before callers put it into a line. write() is where lines, serials and the error
 * count change, and the readers return copies, which stay valid while other threads log. Escaping
 * walks the text one UTF-8 sequence at a time and is a separate step: write() stores the text as
 * it gets it.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is not
/// one (a stray continuation byte, a sequence cut short, an overlong form, a surrogate, a code
/// point above U+10FFFF).
std::size_t utf8SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    char32_t code = 0;
    // Leads 0xC0 and 0xC1 could only start overlong forms, and those above 0xF4 only code points
    // past U+10FFFF, so they have no branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes through 0x2 and 0x82 to 0x20AC.
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!isContinuation(c)) return 0;
        code = (code << 6) | (c & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 AF decodes to 0x2F, which fits in one
    // byte, and ED A0 80 to the surrogate 0xD800.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) return 0;
    return length;
}

void appendHexEscape(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

void appendEscapedAscii(std::string& out, char c) {
    switch (c) {
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\\':
            // Doubled so that a backslash followed by n in the text cannot be mistaken for an
            // escaped line break.
            out += "\\\\";
            return;
        default:
            break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
        appendHexEscape(out, byte);
    } else {
        out += c;
    }
}

/// U+0080 to U+009F: terminals read some of them (CSI, OSC) as the start of a control sequence.
bool isC1Control(std::string_view sequence) {
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
           static_cast<unsigned char>(sequence[1]) <= 0x9F;
}

}  // namespace

std::string escapeForLog(std::string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 16);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = utf8SequenceLength(text.substr(at));
        // A malformed byte is taken alone, so the loop always advances and picks up again at the
        // next well-formed sequence.
        const std::size_t taken = length == 0 ? 1 : length;
        // The limit counts bytes of the input, not of the longer escaped output, and a character
        // that would cross it is left out whole.
        if (at + taken > maxBytes) break;
        const std::string_view sequence = text.substr(at, taken);
        if (length == 1) {
            appendEscapedAscii(out, sequence[0]);
        } else if (length == 0 || isC1Control(sequence)) {
            for (char byte : sequence) appendHexEscape(out, static_cast<unsigned char>(byte));
        } else {
            out += sequence;
        }
        at += taken;
    }
    if (at < text.size()) out += "...(" + std::to_string(text.size() - at) + " more bytes)";
    return out;
}

void Log::write(LogLevel level, const std::string& text) {
    std::lock_guard lock(mutex_);
    // Serials and the error count go on when old lines are dropped below, so since() can resume
    // from a serial whose line is gone.
    lines_.push_back({level, text, ++serial_});
    if (level == LogLevel::Error) ++errors_;
    while (lines_.size() > keep_) lines_.pop_front();
    if (echo_) {
        std::fprintf(stderr, "%s %s\n", level == LogLevel::Error ? "[error]" : "[info]", text.c_str());
    }
}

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
    std::size_t first = lines_.size() > count ? lines_.size() - count : 0;
    return {lines_.begin() + static_cast<std::ptrdiff_t>(first), lines_.end()};
}

std::size_t Log::errorCount() const {
    std::lock_guard lock(mutex_);
    return errors_;
}

}  // namespace eng
