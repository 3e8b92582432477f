/*
 * Pins down UTF-8 conversion in both directions with hand-written bytes. Well-formed text must
 * survive decoding and encoding unchanged; malformed bytes are only decoded, because the
 * replacement characters they turn into cannot give the original bytes back. A last test hands the
 * encoder values that UTF-8 cannot carry.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace eng {
namespace {

struct RoundTrip {
    std::string utf8;
    std::u32string codePoints;
};

// GoogleTest picks this up when it prints a failing case; hex code points stay readable where the
// raw characters may not.
void PrintTo(const RoundTrip& c, std::ostream* os) {
    for (char32_t cp : c.codePoints) *os << "U+" << std::hex << static_cast<unsigned>(cp) << ' ';
}

class Utf8RoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(Utf8RoundTrip, DecodesAndEncodesBack) {
    EXPECT_EQ(decodeUtf8(GetParam().utf8), GetParam().codePoints);
    EXPECT_EQ(encodeUtf8(GetParam().codePoints), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(EachSequenceLength, Utf8RoundTrip,
                         testing::Values(RoundTrip{"", U""}, RoundTrip{"Az~", U"Az~"},
                                         RoundTrip{"\xC3\xA9\xD8\xA8", U"\u00E9\u0628"},
                                         RoundTrip{"\xE6\x97\xA5\xEF\xBF\xBD", U"\u65E5\uFFFD"},
                                         RoundTrip{"\xF0\x9F\x98\x80", U"\U0001F600"},
                                         RoundTrip{"\xF4\x8F\xBF\xBF", U"\U0010FFFF"}));

struct Malformed {
    const char* name;
    std::string utf8;
    std::u32string expected;
};

void PrintTo(const Malformed& c, std::ostream* os) {
    *os << c.name;
}

class Utf8Malformed : public testing::TestWithParam<Malformed> {};

TEST_P(Utf8Malformed, BecomesReplacementCharactersAndResynchronises) {
    EXPECT_EQ(decodeUtf8(GetParam().utf8), GetParam().expected);
}

// The number of U+FFFD matters: the cut-off pair E6 97 yields one, but C0 can never begin a
// sequence, so C0 AF yields two. The stray byte's literal is split because \x80b would be read as
// a single hex escape.
INSTANTIATE_TEST_SUITE_P(BadInput, Utf8Malformed,
                         testing::Values(Malformed{"StrayContinuation",
                                                   "a\x80"
                                                   "b",
                                                   U"a\uFFFDb"},
                                         Malformed{"TruncatedAtEnd", "a\xE6\x97", U"a\uFFFD"},
                                         Malformed{"TruncatedBeforeAscii", "\xE6\x97x", U"\uFFFDx"},
                                         Malformed{"Overlong", "\xE0\x80\xAF", U"\uFFFD"},
                                         Malformed{"InvalidLeadByte", "\xC0\xAF", U"\uFFFD\uFFFD"},
                                         Malformed{"Surrogate", "\xED\xA0\x80", U"\uFFFD"},
                                         Malformed{"BeyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Utf8Encode, InvalidCodePointsBecomeReplacementCharacter) {
    EXPECT_EQ(encodeUtf8(U"\xD800"), "\xEF\xBF\xBD");
    EXPECT_EQ(encodeUtf8(std::u32string(1, char32_t{0x110000})), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace eng
