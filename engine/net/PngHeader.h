// The size of a PNG read from its header alone, and a walk over its chunks, so a picture can be
// refused before anything decodes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// The width and height from the IHDR chunk of `bytes`, or nullopt unless they start with the
/// PNG signature and a well-formed IHDR chunk (right length, known colour type and bit depth,
/// matching checksum) of a picture at least 1 x 1.
std::optional<PngSize> readPngSize(std::string_view bytes);

/// What a PNG may claim before anything decodes it.
struct PngLimits {
    std::size_t maxBytes = 4u << 20;             // the whole file
    std::size_t maxAncillaryBytes = 256u << 10;  // one chunk's data, image data (IDAT) aside
    std::uint64_t maxPixels = 4096ull * 4096ull;
};

struct PngChunks {
    PngSize size;
    unsigned bitDepth = 0;
    unsigned colourType = 0;
    bool interlaced = false;
    std::vector<std::string_view> imageData;  // the data of the IDAT chunks, in order
};

/// The chunks of `bytes`, walked without decoding anything; nullopt, with the reason in `why`,
/// unless the header is well formed (see readPngSize), the picture holds at most maxPixels,
/// every chunk fits in what is left of the file, none but IDAT holds more than
/// maxAncillaryBytes, there is image data and the file ends with IEND.
std::optional<PngChunks> walkPngChunks(std::string_view bytes, const PngLimits& limits, std::string& why);

/// The bytes the image data of `chunks` inflate to when they hold exactly the picture's rows
/// (each row with its filter byte, every interlace pass counted).
std::uint64_t pngRawBytes(const PngChunks& chunks);

}  // namespace eng
