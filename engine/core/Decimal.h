// Decimal numbers read from text as std::from_chars reads them: no leading spaces or '+', a
// point and an exponent allowed, and the end of what was read returned. The browser build's
// standard library has no floating-point from_chars, so there the same grammar is scanned here
// and the digits converted by strtod.
#pragma once

#include <charconv>

namespace eng {

/// Reads a double from [first, last) as std::from_chars does in its general format.
std::from_chars_result decimalFromChars(const char* first, const char* last, double& value);

/// The same, always by the scanner and strtod (the browser's way; tested against from_chars).
std::from_chars_result scannedDecimalFromChars(const char* first, const char* last, double& value);

}  // namespace eng
