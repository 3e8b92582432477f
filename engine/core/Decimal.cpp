/*
 * Reads doubles with std::from_chars where the library has a floating-point one, and elsewhere by
 * a scan followed by strtod. The scan alone decides how much text belongs to the number, so strtod
 * gets just that piece and cannot apply its own wider grammar, such as leading spaces or
 * hexadecimal.
 */
#include "engine/core/Decimal.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace eng {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* skipDigits(const char* p, const char* last) {
    while (p < last && isDigit(*p)) ++p;
    return p;
}

bool startsWithWord(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p)
        if (p >= last || (*p | 0x20) != *word) return false;
    return true;
}

/// The end of the longest number from_chars would read at `p`, or `p` when there is none.
const char* scanNumber(const char* first, const char* last) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    if (startsWithWord(p, last, "infinity")) return p + 8;
    if (startsWithWord(p, last, "inf") || startsWithWord(p, last, "nan")) return p + 3;
    const char* digits = p;
    p = skipDigits(p, last);
    bool whole = p > digits;
    bool fraction = false;
    if (p < last && *p == '.') {
        const char* after = skipDigits(p + 1, last);
        fraction = after > p + 1;
        // A point counts only beside a digit: "5." and ".5" are read whole, while a lone "." is no
        // number.
        if (whole || fraction) p = after;
    }
    if (!whole && !fraction) return first;
    // An exponent without digits is left unread, so "2e+" ends after the "2".
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (e < last && (*e == '+' || *e == '-')) ++e;
        const char* exponent = skipDigits(e, last);
        if (exponent > e) p = exponent;
    }
    return p;
}

}  // namespace

std::from_chars_result scannedDecimalFromChars(const char* first, const char* last, double& value) {
    const char* end = scanNumber(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    const std::string number(first, end);
    // strtod sets errno on a range error but never clears it, so an old ERANGE would be mistaken
    // for this call's.
    errno = 0;
    double parsed = std::strtod(number.c_str(), nullptr);
    // On a range error `value` keeps its old content, while the returned end still lies past the
    // number.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0 || !std::isnormal(parsed)))
        return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc()};
}

std::from_chars_result decimalFromChars(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::from_chars(first, last, value);
#else
    return scannedDecimalFromChars(first, last, value);
#endif
}

}  // namespace eng
