/*
 * Checks a PNG's structure without inflating anything. readPngSize() vets the fixed 33-byte start,
 * and walkPngChunks() builds on it: size limits first, then a chunk-by-chunk walk to IEND that
 * collects views of the image data. pngRawBytes() works out from the header fields how many bytes
 * that data should inflate to. Each chunk length is tested against the rest of the file before it
 * is used to move on.
 */
#include "engine/net/PngHeader.h"

#include <array>

namespace eng {

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kIhdrLength = 13;
// Signature, chunk length and type, IHDR data, checksum.
constexpr std::size_t kHeaderBytes = 8 + 8 + kIhdrLength + 4;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // The cast stops a byte of 0x80 or more from sign-extending over the higher bits; callers make
    // sure four bytes exist at `at`.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

bool validDepth(unsigned colourType, unsigned depth) {
    switch (colourType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

}  // namespace

std::optional<PngSize> readPngSize(std::string_view bytes) {
    // Covers the fixed offsets read below, the last being the checksum at 29 to 32.
    if (bytes.size() < kHeaderBytes) return std::nullopt;
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return std::nullopt;
    if (bigEndian(bytes, 8) != kIhdrLength || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    // The checksum covers the chunk type and data but not the length: 17 bytes from offset 12.
    if (crc32(bytes.substr(12, 4 + kIhdrLength)) != bigEndian(bytes, 16 + kIhdrLength)) return std::nullopt;
    const PngSize size{bigEndian(bytes, 16), bigEndian(bytes, 20)};
    const auto depth = static_cast<unsigned char>(bytes[24]);
    const auto colourType = static_cast<unsigned char>(bytes[25]);
    // The format caps both sides at 2^31 - 1.
    if (size.width == 0 || size.height == 0 || size.width > 0x7fffffffu || size.height > 0x7fffffffu)
        return std::nullopt;
    if (!validDepth(colourType, depth)) return std::nullopt;
    return size;
}

namespace {

unsigned channelsOf(unsigned colourType) {
    switch (colourType) {
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 1;
    }
}

// Each row's bytes with its filter byte, for `columns` pixels of `bitsPerPixel`.
std::uint64_t rowBytes(std::uint64_t columns, unsigned bitsPerPixel) {
    // Rows are padded to whole bytes: 10 pixels at 1 bit give 1 + 17 / 8 = 3. No columns means no
    // filter byte either, as for an interlace pass that misses a narrow picture.
    return columns == 0 ? 0 : 1 + (columns * bitsPerPixel + 7) / 8;
}

// Says why the chunk at `at` cannot be taken, or "" with its length and type set.
std::string readChunk(std::string_view bytes, std::size_t at, const PngLimits& limits, std::uint32_t& length,
                      std::string_view& type) {
    if (bytes.size() - at < 12) return "a chunk is cut short";
    length = bigEndian(bytes, at);
    type = bytes.substr(at + 4, 4);
    // The 12 bytes of length, type and checksum are known to be there, so this subtraction cannot
    // wrap, whereas adding the claimed length to `at` could where size_t is 32 bits.
    if (length > bytes.size() - at - 12)
        return "a chunk claims " + std::to_string(length) + " bytes, more than the file holds";
    if (type != "IDAT" && length > limits.maxAncillaryBytes)
        return "a chunk claims " + std::to_string(length) + " bytes, more than a chunk may hold";
    return "";
}

}  // namespace

std::optional<PngChunks> walkPngChunks(std::string_view bytes, const PngLimits& limits, std::string& why) {
    if (bytes.size() > limits.maxBytes) {
        why = "the file holds " + std::to_string(bytes.size()) + " bytes, more than a picture may";
        return std::nullopt;
    }
    const std::optional<PngSize> size = readPngSize(bytes);
    if (!size) {
        why = "not a PNG picture";
        return std::nullopt;
    }
    // Widened first, since 65536 x 65536 would wrap to 0 in 32 bits and pass.
    if (static_cast<std::uint64_t>(size->width) * size->height > limits.maxPixels) {
        why = "the picture claims " + std::to_string(size->width) + " x " + std::to_string(size->height) +
              " pixels";
        return std::nullopt;
    }
    PngChunks chunks{*size,
                     static_cast<unsigned char>(bytes[24]),
                     static_cast<unsigned char>(bytes[25]),
                     bytes[28] == 1,
                     {}};
    if (bytes[26] != 0 || bytes[27] != 0 || static_cast<unsigned char>(bytes[28]) > 1) {
        why = "unknown compression, filter or interlace method";
        return std::nullopt;
    }
    for (std::size_t at = kHeaderBytes;;) {
        std::uint32_t length = 0;
        std::string_view type;
        why = readChunk(bytes, at, limits, length, type);
        if (!why.empty()) return std::nullopt;
        // These views point into `bytes`, so the caller's buffer must outlive the returned chunks.
        if (type == "IDAT") chunks.imageData.push_back(bytes.substr(at + 8, length));
        // Each turn moves on at least 12 bytes, so a file without IEND ends the loop through
        // readChunk()'s error.
        at += 12 + static_cast<std::size_t>(length);
        if (type != "IEND") continue;
        if (chunks.imageData.empty())
            why = "no image data";
        else if (at != bytes.size())
            why = "bytes after the end of the picture";
        if (!why.empty()) return std::nullopt;
        return chunks;
    }
}

std::uint64_t pngRawBytes(const PngChunks& chunks) {
    const unsigned bitsPerPixel = chunks.bitDepth * channelsOf(chunks.colourType);
    const std::uint64_t w = chunks.size.width, h = chunks.size.height;
    if (!chunks.interlaced) return h * rowBytes(w, bitsPerPixel);
    // The seven passes of Adam7: where each starts and how far it steps, across and down.
    constexpr unsigned kStart[7][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
    constexpr unsigned kStep[7][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
    std::uint64_t total = 0;
    for (int pass = 0; pass < 7; ++pass) {
        // Rounds up the pixels left after the pass's start: width 5 in the second pass gives (5 -
        // 4 + 7) / 8 = 1. The comparison keeps the unsigned subtraction from wrapping when the
        // picture ends before that start.
        const std::uint64_t columns =
            w > kStart[pass][0] ? (w - kStart[pass][0] + kStep[pass][0] - 1) / kStep[pass][0] : 0;
        const std::uint64_t rows =
            h > kStart[pass][1] ? (h - kStart[pass][1] + kStep[pass][1] - 1) / kStep[pass][1] : 0;
        total += rows * rowBytes(columns, bitsPerPixel);
    }
    return total;
}

}  // namespace eng
