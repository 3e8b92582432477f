/*
 * Checks which font face Chinese, Japanese and Korean text gets, where its lines may break, and
 * how mixed scripts split into runs. The parameterized cases pair a language and a text with the
 * expected face, then both render the text and inspect its layout. The other tests use the plain
 * fixture directly and work on layouts alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/TextRendererFixture.h"

namespace eng::test {
namespace {

struct CjkCase {
    const char* name;
    const char* language;
    std::string text;
    // Index of the face inside the font collection file, which holds one face for each language
    // variant.
    long face;
};

void PrintTo(const CjkCase& c, std::ostream* os) {
    *os << c.name;
}

// The base is a plain fixture that TEST_F also uses below, so the parameter is mixed in through
// WithParamInterface.
class CjkText : public TextRendererTest, public testing::WithParamInterface<CjkCase> {};

TEST_P(CjkText, RendersWithTheLanguagesFaceAndNoMissingGlyphs) {
    TextStyle s = style();
    s.language = GetParam().language;
    TextLayoutInfo info;
    SurfacePtr surface = render(GetParam().text, s, 400, 100, &info);
    EXPECT_TRUE(info.missingGlyphs.empty());
    EXPECT_TRUE(inkBounds(surface.get()).any);
    TextLayout layout = renderer.layout(GetParam().text, s, 400, 100);
    ASSERT_EQ(layout.lines.size(), 1u);
    // Spaces and punctuation count too: the Korean sentence contains both, and they must not fall
    // back to the Latin font.
    for (const TextRun& run : layout.lines[0].runs) {
        EXPECT_EQ(run.face, (FontFace{"NotoSansCJK-Regular.ttc", GetParam().face})) << run.utf8;
    }
}

// The last three cases use "en", so the characters must decide: kana gives face 0, Hangul 1,
// ideographs alone 2. The same two ideographs also occur in the zh-TW text, where the language
// gives face 3.
INSTANTIATE_TEST_SUITE_P(
    Languages, CjkText,
    testing::Values(CjkCase{"Japanese", "ja", "\u6249\u3092\u958B\u3051\u3066\u304F\u3060\u3055\u3044\u3002",
                            0},
                    CjkCase{"Korean", "ko", "\uBB38\uC744 \uC5F4\uC5B4 \uC8FC\uC138\uC694.", 1},
                    CjkCase{"SimplifiedChinese", "zh-CN", "\u8BF7\u6253\u5F00\u95E8\u3002", 2},
                    CjkCase{"TraditionalChinese", "zh-TW", "\u8ACB\u6253\u958B\u9580\u3002", 3},
                    CjkCase{"KanaPicksJapaneseForAnyLanguage", "en", "\u958B\u3051\u3066", 0},
                    CjkCase{"HangulPicksKoreanForAnyLanguage", "en", "\uC5F4\uC5B4", 1},
                    CjkCase{"IdeographsAloneAreSimplifiedChinese", "en", "\u958B\u9580", 2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TextRendererTest, JapaneseWrapsBetweenCharactersButNeverBeforeClosingPunctuation) {
    TextStyle s = style();
    s.language = "ja";
    const std::string text =
        "\u300C\u6249\u306E\u9375\u306F\u3001\u673A\u306E\u5F15\u304D\u51FA\u3057\u306E\u4E2D\u306B\u3042"
        "\u308B"
        "\u3002\u300D\u3068\u5F7C\u5973\u306F\u8A00\u3063\u305F\u3002";
    const std::string opening = "\u300C";
    // Many widths, so that some of them would put punctuation at a line start if that were allowed.
    // (At least three characters wide: "語。」" cannot be split.)
    for (int width = 104; width <= 300; width += 8) {
        TextLayout layout = renderer.layout(text, s, width, 2000);
        EXPECT_GE(layout.info.lines, 2) << width;
        EXPECT_FALSE(layout.info.overflow) << width;
        std::string joined;
        for (const TextLine& line : layout.lines) {
            std::string utf8 = lineText(line);
            EXPECT_LE(line.width, width);
            for (const char* closing : {"\u3001", "\u3002", "\u300D", "\u3063"}) {
                // rfind with position 0 only looks at the start of the line, so 0 means it begins
                // with that character. The last one in the list is a small kana, which may not
                // start a line either.
                EXPECT_NE(utf8.rfind(closing, 0), 0u)
                    << width << ": line starts with " << closing << ": " << utf8;
            }
            // The size is checked first because the subtraction below would wrap around on a line
            // shorter than the bracket's three bytes.
            bool endsWithOpening = utf8.size() >= opening.size() &&
                                   utf8.compare(utf8.size() - opening.size(), opening.size(), opening) == 0;
            EXPECT_FALSE(endsWithOpening) << width << ": line ends with an opening bracket: " << utf8;
            joined += utf8;
        }
        // The lines put together must give the text back, so wrapping neither drops nor repeats a
        // character.
        EXPECT_EQ(joined, text) << width;
    }
}

TEST_F(TextRendererTest, MixedScriptsSplitIntoRunsPerFont) {
    TextLayout layout = renderer.layout("Key \u9375 \u0645\u0641\u062A\u0627\u062D", style(), 600, 100);
    ASSERT_EQ(layout.lines.size(), 1u);
    std::vector<std::string> files;
    for (const TextRun& run : layout.lines[0].runs) files.push_back(run.face.file);
    EXPECT_EQ(files, (std::vector<std::string>{"NotoSans-Regular.ttf", "NotoSansCJK-Regular.ttc",
                                               "NotoSansArabic-Regular.ttf"}));
    const auto& runs = layout.lines[0].runs;
    // Each run starts exactly where the previous one ends: after a run at 0 with width 40, the
    // next must be at 40.
    for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i].x, runs[i - 1].x + runs[i - 1].width);
}

}  // namespace
}  // namespace eng::test
