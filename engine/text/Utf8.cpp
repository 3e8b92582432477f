/*
 * Converts text between UTF-8 bytes and code points in both directions. The decoder reads a lead
 * byte, gathers the continuation bytes that follow it and checks the result, while the encoder
 * appends one code point at a time through appendUtf8. Input that is not valid turns into the
 * replacement character on either path, so neither direction reports an error.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace eng {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isValidCodePoint(char32_t c) {
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

// Length of the sequence a lead byte starts, 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead) {
    // 0xC0 and 0xC1 could only start overlong two-byte forms, and 0xF5 and above would exceed
    // 0x10FFFF, so they yield 0 like a stray continuation byte.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

char32_t minimumFor(int length) {
    switch (length) {
        case 2:
            return 0x80;
        case 3:
            return 0x800;
        case 4:
            return 0x10000;
        default:
            return 0;
    }
}

}  // namespace

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        int length = sequenceLength(lead);
        if (length == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3
        // and 4.
        char32_t c = lead & (0x7F >> length);
        int taken = 1;
        while (taken < length && i + taken < utf8.size() &&
               isContinuation(static_cast<unsigned char>(utf8[i + taken]))) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
            ++taken;
        }
        bool complete = taken == length;
        out.push_back(complete && c >= minimumFor(length) && isValidCodePoint(c) ? c : kReplacement);
        // Skips only the bytes that were accepted, so the byte that broke a sequence is decoded
        // again by itself: E2 82 41 gives U+FFFD and then 'A'.
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (!isValidCodePoint(c)) c = kReplacement;
    auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

}  // namespace eng
