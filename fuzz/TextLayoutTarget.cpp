// The text layout's fuzz entry: bidi, font choice, shaping and line breaking of any bytes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/LineBreak.h"
#include "engine/text/Script.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Utf8.h"
#include "fuzz/FuzzTargets.h"

namespace fuzzing {

namespace {

// The first bytes of an input say how to lay out the rest:
//   0, 1  box width 1..2048      2  box height 1..2041      3  font size 1..160
//   4     wrap, best fit, horizontal and vertical alignment
//   5     language, line spacing
constexpr std::size_t kHeaderBytes = 6;
constexpr int kMaxDrawnPixels = 512 * 512;
constexpr std::array<const char*, 10> kLanguages = {"en", "ja", "ko", "zh-CN", "zh-TW",
                                                    "ar", "he", "ru", "de",    "fa"};

struct Request {
    int boxWidth = 1;
    int boxHeight = 1;
    eng::TextStyle style;
    std::string text;
};

Request requestOf(std::string_view bytes) {
    std::array<unsigned char, kHeaderBytes> header{};
    for (std::size_t i = 0; i < kHeaderBytes && i < bytes.size(); ++i)
        header[i] = static_cast<unsigned char>(bytes[i]);
    Request r;
    r.boxWidth = 1 + (header[0] | header[1] << 8) % 2048;
    r.boxHeight = 1 + header[2] * 8;
    r.style.sizePx = static_cast<float>(1 + header[3] % 160);
    r.style.wrap = (header[4] & 1) != 0;
    r.style.bestFit = (header[4] & 2) != 0;
    r.style.minSizePx = std::min(r.style.sizePx, 10.f);
    r.style.hAlign = static_cast<eng::HAlign>((header[4] >> 2) % 3);
    r.style.vAlign = static_cast<eng::VAlign>((header[4] >> 4) % 3);
    r.style.language = kLanguages[header[5] % kLanguages.size()];
    r.style.lineSpacing = 0.5f + static_cast<float>(header[5] >> 4) * 0.25f;
    if (bytes.size() > kHeaderBytes) r.text = std::string(bytes.substr(kHeaderBytes));
    return r;
}

/// The fonts and renderer, kept for the whole process as the game keeps them.
struct TextSetup {
    TextSetup() { log.setEcho(false); }
    eng::Log log;
    eng::FontLibrary fonts{assetDirectory(), log};
    eng::TextRenderer renderer{fonts, log};
};

eng::TextRenderer& textRenderer() {
    static TextSetup setup;
    return setup.renderer;
}

/// A width per character that varies with the character, for breaking lines without fonts.
int syntheticWidth(char32_t c) {
    return 1 + static_cast<int>((static_cast<std::uint32_t>(c) * 2654435761u) >> 28);
}

/// How breaking `paragraph` at `maxWidth` broke its promise, or empty: the lines follow each
/// other in order with only spaces between them, and a line wider than the width holds no
/// place where it could have been broken.
std::string checkBreaking(std::u32string_view paragraph, int maxWidth, bool wrap) {
    auto widthOf = [&](std::size_t start, std::size_t end) {
        int width = 0;
        for (std::size_t i = start; i < end; ++i) width += syntheticWidth(paragraph[i]);
        return width;
    };
    const eng::LineBreakResult result = eng::breakLines(paragraph, maxWidth, wrap, widthOf);
    if (result.lines.empty()) return "no line for a paragraph";
    if (!wrap && result.lines.size() != 1) return "a paragraph without wrapping took several lines";
    std::size_t previousEnd = 0;
    bool anyTooWide = false;
    for (const eng::LineSpan& line : result.lines) {
        if (line.start > line.end || line.end > paragraph.size() || line.start < previousEnd)
            return "lines overlap or leave the paragraph";
        for (std::size_t i = previousEnd; i < line.start; ++i)
            if (!eng::isBreakingSpace(paragraph[i]))
                return "a line break dropped a character that is not a space";
        previousEnd = line.end;
        if (!wrap || widthOf(line.start, line.end) <= maxWidth) continue;
        anyTooWide = true;
        bool onlySpacesSoFar = eng::isBreakingSpace(paragraph[line.start]);
        for (std::size_t i = line.start + 1; i < line.end; ++i) {
            // A break after nothing but spaces would leave an empty line, so it does not count.
            if (eng::canBreakBefore(paragraph, i) && !onlySpacesSoFar)
                return "a line wider than the box could have broken earlier";
            onlySpacesSoFar = onlySpacesSoFar && eng::isBreakingSpace(paragraph[i]);
        }
    }
    for (std::size_t i = previousEnd; i < paragraph.size(); ++i)
        if (!eng::isBreakingSpace(paragraph[i]))
            return "the last line dropped a character that is not a space";
    if (wrap && anyTooWide != result.wordTooWide)
        return "a too wide line was not reported (or one was that is not)";
    return "";
}

std::string checkParagraphs(const std::u32string& text, int maxWidth, bool wrap) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        if (std::string problem =
                checkBreaking(std::u32string_view(text).substr(start, end - start), maxWidth, wrap);
            !problem.empty())
            return problem;
        if (end == text.size()) return "";
        start = end + 1;
    }
}

}  // namespace

TextLayoutOutcome layOutText(std::string_view bytes) {
    TextLayoutOutcome outcome;
    try {
        const Request r = requestOf(bytes);
        outcome.boxWidth = r.boxWidth;
        outcome.boxHeight = r.boxHeight;
        outcome.bestFit = r.style.bestFit;
        outcome.sizePx = r.style.sizePx;
        outcome.minSizePx = r.style.minSizePx;
        const std::u32string codePoints = eng::decodeUtf8(r.text);
        outcome.codePoints = codePoints.size();
        const eng::TextLayout layout = textRenderer().layout(r.text, r.style, r.boxWidth, r.boxHeight);
        outcome.lines = layout.lines.size();
        for (const eng::TextLine& line : layout.lines)
            outcome.widestLine = std::max(outcome.widestLine, line.width);
        outcome.overflow = layout.info.overflow;
        outcome.usedSizePx = layout.info.usedSizePx;
        if (r.boxWidth * r.boxHeight <= kMaxDrawnPixels) {
            SDL_Surface* drawn = textRenderer().render(r.text, r.style, r.boxWidth, r.boxHeight);
            outcome.drawn = drawn != nullptr;
            outcome.surfaceOfBoxSize = drawn && drawn->w == r.boxWidth && drawn->h == r.boxHeight;
            if (drawn) SDL_FreeSurface(drawn);
        }
        outcome.breaking = checkParagraphs(codePoints, r.boxWidth % 97 + 1, r.style.wrap);
    } catch (const std::exception& error) {
        outcome.thrown = error.what();
    }
    return outcome;
}

std::string brokenPromise(const TextLayoutOutcome& o) {
    if (!o.thrown.empty()) return "laying out the text threw: " + o.thrown;
    // Every line holds at least one character or ends at a line break; one more for an empty text.
    if (o.lines > o.codePoints + 1) return "more lines than characters";
    if (o.widestLine > o.boxWidth && !o.overflow) return "a line wider than the box without overflow";
    if (o.usedSizePx > o.sizePx || (o.bestFit && o.usedSizePx < o.minSizePx) ||
        (!o.bestFit && o.usedSizePx != o.sizePx))
        return "laid out at a size outside the asked range";
    if (o.drawn && !o.surfaceOfBoxSize) return "the drawn text is not of the box's size";
    if (!o.breaking.empty()) return "line breaking: " + o.breaking;
    return "";
}

}  // namespace fuzzing
