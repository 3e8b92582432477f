// Bytes as text and back (RFC 4648, with padding), for binary data kept in a store of strings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

std::string encodeBase64(std::string_view bytes);

/// The bytes `text` stands for; nullopt when it is not padded base64 of at most `maxBytes`
/// bytes (a character outside the alphabet, a wrong length or padding, stray bits in the last
/// character). The length is checked before anything is decoded.
std::optional<std::string> decodeBase64(std::string_view text, std::size_t maxBytes);

}  // namespace eng
