/*
 * Pins down where a line of text may break and how a paragraph is split into lines, with one table
 * of cases per question. canBreakBefore is asked about a single position, while breakLines gets a
 * text, a width limit, a wrap switch and a callback that measures a range, and returns half-open
 * spans plus a flag for a word that is too wide. The callback stands in for a font by giving each
 * character the same width, so the expected spans can be worked out by hand. Positions count
 * UTF-32 code points, so a combining mark takes an index of its own.
 */
#include <gtest/gtest.h>

#include "engine/text/LineBreak.h"

namespace eng {
// Readable failure messages (found by argument-dependent lookup, so not in the anonymous namespace).
inline void PrintTo(const LineSpan& span, std::ostream* os) {
    *os << '[' << span.start << ", " << span.end << ')';
}

namespace {

// One question to canBreakBefore: may the character at `index` start a new line? In "ab cd" index
// 2 is the space (no) and index 3 is the 'c' (yes), so a break falls after the space.
struct BreakCase {
    // Used as the last part of the test's name, so it must be unique within its table and hold
    // only letters, digits and underscores; gtest refuses other names.
    const char* name;
    std::u32string text;
    // May equal the text's length: "ab " with index 3 expects false rather than a read past the
    // end, just as index 0 does.
    std::size_t index;
    bool allowed;
};

// Found by argument-dependent lookup because BreakCase lives in this same anonymous namespace.
// Without it gtest would print the raw bytes of the struct for a failing case.
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state; it only ties the test body to its table. A case is reported as, for example,
// Opportunities/CanBreakBefore.FollowsSpacesAndCjkRules/AfterSpace.
class CanBreakBefore : public testing::TestWithParam<BreakCase> {};

TEST_P(CanBreakBefore, FollowsSpacesAndCjkRules) {
    EXPECT_EQ(canBreakBefore(GetParam().text, GetParam().index), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Opportunities, CanBreakBefore,
                         testing::Values(BreakCase{"AfterSpace", U"ab cd", 3, true},
                                         BreakCase{"NotBeforeSpace", U"ab cd", 2, false},
                                         BreakCase{"NotInsideLatinWord", U"abcd", 2, false},
                                         BreakCase{"NotInsideArabicWord", U"\u0627\u0628\u062F", 1, false},
                                         BreakCase{"AfterIdeographicSpace", U"\u65E5\u3000\u672C", 2, true},
                                         BreakCase{"BetweenIdeographs", U"\u65E5\u672C", 1, true},
                                         BreakCase{"BetweenKana", U"\u3042\u3044", 1, true},
                                         // 안녕: Korean words keep together, like Latin ones.
                                         BreakCase{"NotBetweenHangulSyllables", U"\uC548\uB155", 1, false},
                                         BreakCase{"AfterSpaceBetweenKoreanWords", U"\uC548 \uB155", 2, true},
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

// A call to breakLines and its expected result.
struct WrapCase {
    const char* name;
    std::u32string text;
    // In pixels and inclusive: "aaa bbb" is 70 px wide and stays on one line at a limit of 70.
    int maxWidth;
    bool wrap;
    // Half-open spans. What lies between one span's end and the next one's start is the white
    // space dropped at the break: {0, 7}, {8, 11} leaves out the space at index 7. An empty text
    // still has one line, {0, 0}.
    std::vector<LineSpan> lines;
    // Expected when a piece without a break opportunity is wider than the limit, such as eight
    // letters (80 px) at 50. The word is kept whole. Without wrapping it stays false, even for 70
    // px of text at a limit of 20.
    bool wordTooWide;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

// Instantiated twice, for made-up paragraphs and for game texts; the prefixes Paragraphs and
// GameTexts keep the test names apart.
class BreakLines : public testing::TestWithParam<WrapCase> {};

// Every character is 10 px wide, so widths are easy to reason about.
TEST_P(BreakLines, TakesAsMuchAsFitsPerLineAndEvensOutAShortLastLine) {
    const WrapCase& c = GetParam();
    // `end` is exclusive, as in LineSpan, so the range (5, 7) measures 20 px.
    auto widthOf = [](std::size_t start, std::size_t end) { return static_cast<int>(end - start) * 10; };
    LineBreakResult result = breakLines(c.text, c.maxWidth, c.wrap, widthOf);
    // Compares the whole list, so an extra or a lost line fails as well as a shifted break.
    EXPECT_EQ(result.lines, c.lines);
    EXPECT_EQ(result.wordTooWide, c.wordTooWide);
}

// For evening out, "aaa bbb ccc d" at 110 would fill the first line exactly and leave 10 px for
// "d"; moving "ccc" down gives 70 and 50 px. With "dddd" the last line has 40 px, more than a
// third of 110, and nothing moves. Exactly a third is left alone too: 10 px below a 30 px line in
// the full stop case. Leading spaces stay in the first span, since breaking after them would make
// an empty line.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, BreakLines,
    testing::Values(
        WrapCase{"Empty", U"", 100, true, {{0, 0}}, false},
        WrapCase{"FitsOnOneLine", U"aaa bbb ccc", 1000, true, {{0, 11}}, false},
        WrapCase{"ExactFitStays", U"aaa bbb", 70, true, {{0, 7}}, false},
        WrapCase{"WrapsAtSpaces", U"aaa bbb ccc", 75, true, {{0, 7}, {8, 11}}, false},
        WrapCase{"DropsRunsOfSpacesAtTheBreak", U"aa   bb", 40, true, {{0, 2}, {5, 7}}, false},
        WrapCase{"LongWordGetsItsOwnLine", U"aaaaaaaa bb", 50, true, {{0, 8}, {9, 11}}, true},
        WrapCase{"LeadingSpacesDoNotMakeAnEmptyLine", U"  aaaa", 30, true, {{0, 6}}, true},
        WrapCase{"WithoutWrapOneLineWithoutTrailingSpaces", U"aaa bbb ", 20, false, {{0, 7}}, false},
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
        // "Hello世" and "界" alone: the lines are evened out.
        WrapCase{"LatinThenCjk", U"Hello\u4E16\u754C", 60, true, {{0, 5}, {5, 7}}, false},
        WrapCase{"ShortLastLineIsEvenedOut", U"aaa bbb ccc d", 110, true, {{0, 7}, {8, 13}}, false},
        WrapCase{"LastLineOfAThirdStays", U"aaa bbb ccc dddd", 110, true, {{0, 11}, {12, 16}}, false}),
    [](const auto& test) { return std::string(test.param.name); });

// Lines of the game's own texts, each character 10 px wide.
INSTANTIATE_TEST_SUITE_P(
    GameTexts, BreakLines,
    testing::Values(
        // 화살표를 탭해 다른 / 벽으로 돌아보세요. (not "다른 벽" / "으로")
        WrapCase{"KoreanBreaksAtSpaces",
                 U"\uD654\uC0B4\uD45C\uB97C \uD0ED\uD574 \uB2E4\uB978 \uBCBD\uC73C\uB85C "
                 U"\uB3CC\uC544\uBCF4\uC138\uC694.",
                 120,
                 true,
                 {{0, 10}, {11, 21}},
                 false},
        // 돌아보세요. is one word: too wide, but not cut between its syllables.
        WrapCase{"KoreanWordStaysWhole", U"\uB3CC\uC544\uBCF4\uC138\uC694.", 40, true, {{0, 6}}, true},
        // 矢印で別の壁に向きを変えましょ / う。 evened out to 矢印で別の壁に向き / を変えましょう。
        WrapCase{"JapaneseLeavesNoLoneCharacterOnTheLastLine",
                 U"\u77E2\u5370\u3067\u5225\u306E\u58C1\u306B\u5411\u304D\u3092\u5909\u3048\u307E"
                 U"\u3057\u3087\u3046\u3002",
                 150,
                 true,
                 {{0, 9}, {9, 17}},
                 false},
        // パズルのボタンを / タップすると組み合 / わせられます。: ッ never starts a line.
        WrapCase{"JapaneseKeepsSmallKanaWithTheCharacterBefore",
                 U"\u30D1\u30BA\u30EB\u306E\u30DC\u30BF\u30F3\u3092\u30BF\u30C3\u30D7\u3059\u308B"
                 U"\u3068\u7D44\u307F\u5408\u308F\u305B\u3089\u308C\u307E\u3059\u3002",
                 90,
                 true,
                 {{0, 8}, {8, 17}, {17, 24}},
                 false},
        // 捡到的道具会放进道 / 具栏。点击选中道 / 具，再点击想使用的 / 地方。: neither 。 nor ， starts one.
        WrapCase{"ChineseKeepsPunctuationWithTheCharacterBefore",
                 U"\u6361\u5230\u7684\u9053\u5177\u4F1A\u653E\u8FDB\u9053\u5177\u680F\u3002\u70B9"
                 U"\u51FB\u9009\u4E2D\u9053\u5177\uFF0C\u518D\u70B9\u51FB\u60F3\u4F7F\u7528\u7684"
                 U"\u5730\u65B9\u3002",
                 90,
                 true,
                 {{0, 9}, {9, 17}, {17, 26}, {26, 29}},
                 false},
        // الأشباح / تلوّح لك / مودّعة. : at spaces only, the shadda stays on its letter.
        WrapCase{"ArabicBreaksAtSpaces",
                 U"\u0627\u0644\u0623\u0634\u0628\u0627\u062D \u062A\u0644\u0648\u0651\u062D "
                 U"\u0644\u0643 \u0645\u0648\u062F\u0651\u0639\u0629.",
                 100,
                 true,
                 {{0, 7}, {8, 16}, {17, 24}},
                 false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace eng
