/*
 * Pins down where text may be broken and how a paragraph is cut into lines, without needing a
 * font. One table asks canBreakBefore() about a single position; the other gives breakLines() a
 * width limit and a stand-alone measuring callback. Results are half-open [start, end) spans that
 * index UTF-32 characters, so spaces dropped at a break appear as gaps between spans.
 */
#include <gtest/gtest.h>

#include "engine/text/LineBreak.h"

namespace eng {
// Readable failure messages (found by argument-dependent lookup, so not in the anonymous namespace).
inline void PrintTo(const LineSpan& span, std::ostream* os) {
    *os << '[' << span.start << ", " << span.end << ')';
}

namespace {

// The index names the character that would start the new line. In "ab cd", 3 is the c after the
// space and is allowed, while 2 is the space itself and is not.
struct BreakCase {
    const char* name;
    std::u32string text;
    std::size_t index;
    bool allowed;
};

void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name;
}

class CanBreakBefore : public testing::TestWithParam<BreakCase> {};

TEST_P(CanBreakBefore, FollowsSpacesAndCjkRules) {
    EXPECT_EQ(canBreakBefore(GetParam().text, GetParam().index), GetParam().allowed);
}

// Both ends are refused: index 0 has nothing before it, and index 3 of "ab " equals the length,
// even though a space precedes it. The lambda makes each name part of the test name, so names must
// be unique and use only characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Opportunities, CanBreakBefore,
                         testing::Values(BreakCase{"AfterSpace", U"ab cd", 3, true},
                                         BreakCase{"NotBeforeSpace", U"ab cd", 2, false},
                                         BreakCase{"NotInsideLatinWord", U"abcd", 2, false},
                                         BreakCase{"NotInsideArabicWord", U"\u0627\u0628\u062F", 1, false},
                                         BreakCase{"AfterIdeographicSpace", U"\u65E5\u3000\u672C", 2, true},
                                         BreakCase{"BetweenIdeographs", U"\u65E5\u672C", 1, true},
                                         BreakCase{"BetweenKana", U"\u3042\u3044", 1, true},
                                         BreakCase{"BetweenHangulSyllables", U"\uC548\uB155", 1, true},
                                         BreakCase{"LatinThenIdeograph", U"a\u65E5", 1, true},
                                         BreakCase{"IdeographThenLatin", U"\u65E5a", 1, true},
                                         BreakCase{"NotBeforeFullStop", U"\u65E5\u3002", 1, false},
                                         BreakCase{"NotBeforeComma", U"\u65E5\u3001", 1, false},
                                         BreakCase{"NotBeforeClosingBracket", U"\u65E5\u300D", 1, false},
                                         BreakCase{"NotBeforeSmallTsu", U"\u30AB\u30C3", 1, false},
                                         BreakCase{"NotBeforeLongVowelMark", U"\u30C6\u30FC", 1, false},
                                         BreakCase{"NotBeforeAsciiExclamation", U"\u65E5!", 1, false},
                                         BreakCase{"AfterFullStop", U"\u3002\u65E5", 1, true},
                                         BreakCase{"NotAfterOpeningBracket", U"\u300C\u65E5", 1, false},
                                         BreakCase{"NotBeforeCombiningMark", U"\u65E5\u3099", 1, false},
                                         BreakCase{"NotAfterNoBreakSpace", U"a\u00A0b", 2, false},
                                         BreakCase{"AfterZeroWidthSpace", U"ab\u200Bcd", 3, true},
                                         BreakCase{"NeverAtTheStart", U"ab cd", 0, false},
                                         BreakCase{"NeverPastTheEnd", U"ab ", 3, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// The spans in lines must match exactly, in order. wordTooWide is expected when a piece that
// cannot be broken is wider than maxWidth; it then stays whole on its line.
struct WrapCase {
    const char* name;
    std::u32string text;
    int maxWidth;
    bool wrap;
    std::vector<LineSpan> lines;
    bool wordTooWide;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class BreakLines : public testing::TestWithParam<WrapCase> {};

// Every character is 10 px wide, so widths are easy to reason about.
TEST_P(BreakLines, TakesAsMuchAsFitsPerLine) {
    const WrapCase& c = GetParam();
    // The end is exclusive and spaces count, so [0, 7) of "aaa bbb" measures 70.
    auto widthOf = [](std::size_t start, std::size_t end) { return static_cast<int>(end - start) * 10; };
    LineBreakResult result = breakLines(c.text, c.maxWidth, c.wrap, widthOf);
    EXPECT_EQ(result.lines, c.lines);
    EXPECT_EQ(result.wordTooWide, c.wordTooWide);
}

// WrapsAtSpaces: "aaa bbb" is 70 and fits in 75, with " ccc" it would be 110, so the line ends at
// 7, the space is dropped and the next starts at 8. LeadingSpacesDoNotMakeAnEmptyLine: the four
// letters alone take 40 of 30, but breaking after the spaces would leave a blank line, so all six
// characters stay together and the flag is set. Empty text still gives one span, {0, 0}. Without
// wrap the limit of 20 is ignored and the flag stays false.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, BreakLines,
    testing::Values(WrapCase{"Empty", U"", 100, true, {{0, 0}}, false},
                    WrapCase{"FitsOnOneLine", U"aaa bbb ccc", 1000, true, {{0, 11}}, false},
                    WrapCase{"ExactFitStays", U"aaa bbb", 70, true, {{0, 7}}, false},
                    WrapCase{"WrapsAtSpaces", U"aaa bbb ccc", 75, true, {{0, 7}, {8, 11}}, false},
                    WrapCase{"DropsRunsOfSpacesAtTheBreak", U"aa   bb", 40, true, {{0, 2}, {5, 7}}, false},
                    WrapCase{"LongWordGetsItsOwnLine", U"aaaaaaaa bb", 50, true, {{0, 8}, {9, 11}}, true},
                    WrapCase{"LeadingSpacesDoNotMakeAnEmptyLine", U"  aaaa", 30, true, {{0, 6}}, true},
                    WrapCase{
                        "WithoutWrapOneLineWithoutTrailingSpaces", U"aaa bbb ", 20, false, {{0, 7}}, false},
                    WrapCase{"CjkBreaksBetweenCharacters",
                             U"\u65E5\u672C\u8A9E\u3067\u3059",
                             30,
                             true,
                             {{0, 3}, {3, 5}},
                             false},
                    // 。 may not start a line, so 語 moves down with it.
                    WrapCase{"CjkKeepsFullStopWithThePreviousCharacter",
                             U"\u65E5\u672C\u8A9E\u3002\u3067\u3059",
                             35,
                             true,
                             {{0, 2}, {2, 5}, {5, 6}},
                             false},
                    WrapCase{"LatinThenCjk", U"Hello\u4E16\u754C", 60, true, {{0, 6}, {6, 7}}, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace eng
