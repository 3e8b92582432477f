// The size of a PNG read from its header alone, so a downloaded picture can be refused before
// anything decodes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// The width and height from the IHDR chunk of `bytes`, or nullopt unless they start with the
/// PNG signature and a well-formed IHDR chunk (right length, known colour type and bit depth,
/// matching checksum) of a picture at least 1 x 1.
std::optional<PngSize> readPngSize(std::string_view bytes);

}  // namespace eng
