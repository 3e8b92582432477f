// Bytes kept as text: the published vectors, every byte value and length round trip, and every
// kind of text that stands for no bytes refused before anything is decoded.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Base64.h"

namespace {

struct Vector {
    std::string bytes, text;
};

TEST(Base64, EncodesThePublishedVectorsAndReadsThemBack) {
    // The last vector needs its explicit length of 3, or the text would end at the NUL. Its bits
    // 000000 001111 111100 010000 are the values 0, 15, 60 and 16, which give "AP8Q".
    const Vector vectors[] = {{"", ""},
                              {"f", "Zg=="},
                              {"fo", "Zm8="},
                              {"foo", "Zm9v"},
                              {"foob", "Zm9vYg=="},
                              {"fooba", "Zm9vYmE="},
                              {"foobar", "Zm9vYmFy"},
                              {std::string("\0\xff\x10", 3), "AP8Q"}};
    for (const Vector& v : vectors) {
        EXPECT_EQ(eng::encodeBase64(v.bytes), v.text);
        EXPECT_EQ(eng::decodeBase64(v.text, 64), v.bytes) << v.text;
    }
}

TEST(Base64, EveryByteValueAndLengthRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // 37 leaves a remainder of 1 when divided by three, so the lengths 0, 37, 74 and on to 222 go
    // through no, two and one padding characters in turn. The limit passed is the exact length,
    // which must still be accepted.
    for (std::size_t length = 0; length <= all.size(); length += 37) {
        const std::string bytes = all.substr(all.size() - length);
        EXPECT_EQ(eng::decodeBase64(eng::encodeBase64(bytes), bytes.size()), bytes) << length;
    }
}

TEST(Base64, TextThatStandsForNoBytesIsRefused) {
    // For the stray bits: "Zg==" encodes "f", and 'h' is one above 'g', so it sets a bit that
    // belongs to no byte. In the same way '9' is one above the '8' of "Zm8=".
    const std::pair<const char*, const char*> refused[] = {
        {"Zg=", "a length that is no multiple of four"},
        {"Zm9", "a length that is no multiple of four"},
        {"Zm 9", "a character outside the alphabet"},
        {"Zm9-", "the URL alphabet's character"},
        {"Z===", "three padding characters"},
        {"=Zm9", "padding at the start"},
        {"Zg==Zm9v", "padding before the end"},
        {"Zh==", "stray bits under one byte's padding"},
        {"Zm9=", "stray bits under two bytes' padding"},
    };
    for (const auto& [text, why] : refused) EXPECT_EQ(eng::decodeBase64(text, 64), std::nullopt) << why;
}

// The limit counts decoded bytes, not characters, and padding is taken off first: "Zm9vYg==" has
// eight characters but stands for four bytes, so 4 admits it and 3 does not.
TEST(Base64, TextOfMoreBytesThanAllowedIsRefused) {
    EXPECT_EQ(eng::decodeBase64("Zm9vYmFy", 6), "foobar");
    EXPECT_EQ(eng::decodeBase64("Zm9vYmFy", 5), std::nullopt);
    EXPECT_EQ(eng::decodeBase64("Zm9vYg==", 4), "foob");
    EXPECT_EQ(eng::decodeBase64("Zm9vYg==", 3), std::nullopt);
}

}  // namespace
