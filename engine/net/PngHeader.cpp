/*
 * Reads a picture's dimensions from the first 33 bytes and decodes no pixels. The checks run from
 * cheap to specific: length, signature, chunk header, checksum, then the values themselves, and
 * the first that fails yields nullopt.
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
    // Most significant byte first: 00 00 01 2c gives 1 * 256 + 44 = 300.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // mixed in without a branch.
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
    // Every fixed offset used below lies within these 33 bytes.
    if (bytes.size() < kHeaderBytes) return std::nullopt;
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return std::nullopt;
    if (bigEndian(bytes, 8) != kIhdrLength || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    // The checksum covers the chunk type and data but not the length: 17 bytes from offset 12,
    // compared with the value stored at offset 29.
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

}  // namespace eng
