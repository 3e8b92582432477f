/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time through a
 * 24-bit group. The decoder is strict: it takes only padded text without blanks or line breaks,
 * and just one spelling for any given bytes.
 */
#include "engine/core/Base64.h"

#include <array>
#include <cstdint>

namespace eng {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotInAlphabet = 0xFF;

// Inverts kAlphabet at compile time; the marker 0xFF cannot clash with a value, as those end at
// 63.
constexpr std::array<std::uint8_t, 256> valueTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = std::uint8_t(i);
    return table;
}

constexpr std::array<std::uint8_t, 256> kValues = valueTable();

std::size_t paddingOf(std::string_view text) {
    if (text.ends_with("==")) return 2;
    if (text.ends_with("=")) return 1;
    return 0;
}

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need 2 groups, 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Missing bytes stay zero: "M" (0x4D) gives the group 0x4D0000, the values 19 and 16, and
        // so "TQ==".
        std::uint32_t group = std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) group |= std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2) group |= std::uint32_t(static_cast<unsigned char>(bytes[i + 2]));
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

// Empty text decodes to an empty string, not to nullopt. "TQ==" gives "M", while "TR==" is refused
// because its group, 0x4D1000, has a bit set below the first byte.
std::optional<std::string> decodeBase64(std::string_view text, std::size_t maxBytes) {
    if (text.size() % 4 != 0) return std::nullopt;
    const std::size_t padding = paddingOf(text);
    const std::size_t decodedSize = text.size() / 4 * 3 - padding;
    // The exact size is known from the length and padding, so the limit holds before memory is
    // reserved.
    if (decodedSize > maxBytes) return std::nullopt;
    std::string out;
    out.reserve(decodedSize);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t padded = last ? padding : 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Only the counted padding at the very end reads as zero; "=" elsewhere is not in the
            // table and fails, as in "A===".
            const std::uint8_t value = k >= 4 - padded ? 0 : kValues[static_cast<unsigned char>(text[i + k])];
            if (value == kNotInAlphabet) return std::nullopt;
            group = (group << 6) | value;
        }
        // The bits a padded group does not carry must be zero: one text for one set of bytes.
        if ((padded == 1 && (group & 0xFF) != 0) || (padded == 2 && (group & 0xFFFF) != 0))
            return std::nullopt;
        out += static_cast<char>((group >> 16) & 0xFF);
        if (padded < 2) out += static_cast<char>((group >> 8) & 0xFF);
        if (padded < 1) out += static_cast<char>(group & 0xFF);
    }
    return out;
}

}  // namespace eng
