// Every text of the game in Korean, Japanese, Chinese and Arabic, wrapped at the widths of the
// boards with the shipped fonts: lines break where the script allows it, and a paragraph does
// not end in a lone character.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Localization.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Utf8.h"
#include "support/GameFixture.h"

namespace {

// What may not start a line of Chinese or Japanese: small kana, the long vowel mark, closing
// brackets and punctuation.
const std::u32string kNoLineStart = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮー、。，．）」』】！？：；〉》";
// Opening brackets: at the end of a line they would be parted from the text they open.
const std::u32string kNoLineEnd = U"（「『【〈《";

// Selects the check for a script: which characters stand at a line break, or whether words stay
// whole.
enum class Breaks { BetweenCharacters, AtSpaces };

struct ScriptCase {
    const char* language;
    Breaks breaks;
};

// GoogleTest finds this by its name and uses it to print the parameter; without it, failures would
// show the raw bytes of the struct.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.language;
}

// Used only to count the letters of a last line. Small kana are in kNoLineStart and so do not
// count as letters: "った" has one.
bool isPunctuation(char32_t c) {
    return kNoLineStart.find(c) != std::u32string::npos || c == U'.' || c == U'!' || c == U'?' || c == U'،';
}

// Runs of spaces give no empty words: "a  b" yields a and b. When no space is left, min turns npos
// into the end of the text.
std::set<std::u32string> words(const std::u32string& text) {
    std::set<std::u32string> out;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.find(U' ', start), text.size());
        if (end > start) out.insert(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The line's text; runs are in the order shown, so only a line of one run reads in order.
std::u32string lineText(const eng::TextLine& line) {
    std::string utf8;
    for (const eng::TextRun& run : line.runs) utf8 += run.utf8;
    return eng::decodeUtf8(utf8);
}

class LocalizedLineBreaks : public testing::TestWithParam<ScriptCase> {
protected:
    LocalizedLineBreaks() { quiet.setEcho(false); }

    /// The paragraphs of every text of the language.
    std::vector<std::u32string> paragraphs() {
        eng::Localization& l10n = g->localization();
        // keys() is given the language, but text() uses the current one, so this must come first.
        l10n.setLanguage(GetParam().language);
        std::vector<std::u32string> out;
        for (const std::string& key : l10n.keys(GetParam().language)) {
            std::u32string text = eng::decodeUtf8(l10n.text(key));
            // Splits at line breaks and drops empty paragraphs: "a\n\nb" gives a and b.
            for (std::size_t start = 0; start <= text.size();) {
                std::size_t end = std::min(text.find(U'\n', start), text.size());
                if (end > start) out.push_back(text.substr(start, end - start));
                start = end + 1;
            }
        }
        return out;
    }

    testing_support::GameEngine g;
    // The order of these members matters: fonts is built from quiet, and renderer from both.
    eng::Log quiet;
    eng::FontLibrary fonts{GHOSTROOM_ASSET_DIR, quiet};
    eng::TextRenderer renderer{fonts, quiet};
};

TEST_P(LocalizedLineBreaks, BreakWhereTheScriptAllowsAndLeaveNoLoneCharacter) {
    eng::TextStyle style;
    style.sizePx = 32;
    style.language = GetParam().language;
    std::vector<std::u32string> texts = paragraphs();
    ASSERT_GT(texts.size(), 50u);
    int wrapped = 0;
    for (const std::u32string& paragraph : texts) {
        std::string utf8 = eng::encodeUtf8(paragraph);
        for (int width : {280, 420, 600}) {
            // The height is far more than any paragraph needs, so only the width decides where
            // lines break.
            eng::TextLayout layout = renderer.layout(utf8, style, width, 10000);
            if (layout.lines.size() < 2) continue;
            ++wrapped;
            SCOPED_TRACE(std::to_string(width) + " px: " + utf8);
            std::set<std::u32string> paragraphWords = words(paragraph);
            std::u32string previous;
            for (const eng::TextLine& line : layout.lines) {
                std::u32string shown = lineText(line);
                ASSERT_FALSE(shown.empty());
                // With several runs the joined text is in display order, and words could meet that
                // are apart in the paragraph.
                if (GetParam().breaks == Breaks::AtSpaces && line.runs.size() == 1) {
                    for (const std::u32string& word : words(shown))
                        EXPECT_TRUE(paragraphWords.count(word))
                            << "a piece of a word: " << eng::encodeUtf8(word);
                }
                // Empty only on the first line, whose start is the paragraph's own and not a
                // break.
                if (!previous.empty() && GetParam().breaks == Breaks::BetweenCharacters) {
                    EXPECT_EQ(kNoLineStart.find(shown.front()), std::u32string::npos)
                        << "a line starts with " << eng::encodeUtf8(shown.substr(0, 1));
                    EXPECT_EQ(kNoLineEnd.find(previous.back()), std::u32string::npos)
                        << "a line ends with " << eng::encodeUtf8(previous.substr(previous.size() - 1));
                }
                previous = shown;
            }
            // After the loop, previous holds the last line. It needs two letters besides
            // punctuation and spaces: "はい。" passes, "い。" does not.
            std::size_t letters = 0;
            for (char32_t c : previous) letters += !isPunctuation(c) && c != U' ';
            EXPECT_GT(letters, 1u) << "the last line is " << eng::encodeUtf8(previous);
        }
    }
    // Counts each paragraph once per width at which it wraps, and keeps the test from passing when
    // hardly anything wrapped.
    EXPECT_GT(wrapped, 50);
}

INSTANTIATE_TEST_SUITE_P(Scripts, LocalizedLineBreaks,
                         testing::Values(ScriptCase{"ko", Breaks::AtSpaces},
                                         ScriptCase{"ar", Breaks::AtSpaces},
                                         ScriptCase{"ja", Breaks::BetweenCharacters},
                                         ScriptCase{"zh-CN", Breaks::BetweenCharacters},
                                         ScriptCase{"zh-TW", Breaks::BetweenCharacters}),
                         [](const auto& test) {
                             // Test names may hold only letters, digits and underscores, so
                             // "zh-CN" becomes "zh_CN".
                             std::string name = test.param.language;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
