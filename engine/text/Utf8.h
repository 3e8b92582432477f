// UTF-8 <-> UTF-32 conversion for the text layout, which works on code points.
#pragma once

#include <string>
#include <string_view>

namespace eng {

/// Decodes UTF-8 into code points. Malformed sequences, surrogates and overlong forms become
/// U+FFFD, so any byte string from a translation file lays out without throwing.
std::u32string decodeUtf8(std::string_view utf8);

/// Encodes code points as UTF-8 (invalid code points become U+FFFD).
std::string encodeUtf8(std::u32string_view text);

/// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t c);

}  // namespace eng
