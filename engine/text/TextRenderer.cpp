#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/text/FontChoice.h"
#include "engine/text/LineBreak.h"
#include "engine/text/Utf8.h"

namespace eng {

namespace {

// Rounds to the nearest whole pixel, halves upwards, and never goes below 1: 12.5 gives 13, while
// 0.2 and negative sizes give 1.
int toPixels(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

// Channels outside 0..1 are clamped after scaling; 0.5 gives 127.5 and rounds to 128.
Uint8 toByte(float channel) {
    return static_cast<Uint8>(std::clamp(std::lround(channel * 255.0f), 0L, 255L));
}

// Kana and kanji alternate all the time in Japanese; shaping them as one script keeps runs long.
ScriptClass shapingScript(ScriptClass script) {
    // Such runs are therefore tagged "Hani". A change of font still splits them.
    return script == ScriptClass::Kana ? ScriptClass::Han : script;
}

// Direction and script are state of the font object, which several runs share. They must be set
// right before each measuring or rendering call, or the run is shaped with the settings of
// whichever run came before.
void setShaping(TTF_Font* font, bool rightToLeft, const char* script) {
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, script);
}

int totalWidth(const std::vector<TextRun>& runs) {
    int width = 0;
    for (const TextRun& run : runs) width += run.width;
    return width;
}

// Shapes the pieces of lines at one font size.
class LineShaper {
public:
    // One shaper serves one text at one size: the opened fonts and cached widths would be wrong
    // for another. It keeps a reference to the text, which must outlive it.
    LineShaper(FontLibrary& fonts, const PreparedText& text, int sizePx)
        : fonts_(fonts), text_(text), sizePx_(sizePx), opened_(text.faces.size()) {}

    // Opened on first use: a family's other fonts stay closed for text that does not need them.
    TTF_Font* font(int face) {
        // A negative index means that no font was chosen for the character.
        if (face < 0) return nullptr;
        auto& slot = opened_[static_cast<std::size_t>(face)];
        // The optional tells "not asked yet" from "asked and got nullptr", so a null result is
        // kept and not requested again.
        if (!slot) slot = fonts_.open(text_.faces[static_cast<std::size_t>(face)], sizePx_);
        return *slot;
    }

    /// The runs of [start, end) of a paragraph, left to right as shown.
    std::vector<TextRun> runs(const PreparedParagraph& paragraph, std::size_t start, std::size_t end) {
        // Direction runs arrive in visual order, but the font runs inside each are appended in
        // logical order. For a right-to-left run just the newly added part is reversed: pieces A,
        // B, C are shown as C, B, A, and what was already on the line stays put.
        std::vector<TextRun> line;
        for (const BidiRun& bidiRun : visualRuns(paragraph.bidi, start, end)) {
            bool rightToLeft = bidiRun.direction == TextDirection::RightToLeft;
            std::size_t first = line.size();
            appendFontRuns(paragraph, bidiRun.start, bidiRun.start + bidiRun.length, rightToLeft, line);
            if (rightToLeft) std::reverse(line.begin() + static_cast<std::ptrdiff_t>(first), line.end());
        }
        return line;
    }

private:
    // Splits one direction run where the font or the script changes (logical order).
    void appendFontRuns(const PreparedParagraph& paragraph, std::size_t start, std::size_t end,
                        bool rightToLeft, std::vector<TextRun>& out) {
        // A new run starts where this pair changes. It compares the shaping script, not the raw
        // class, so kana next to kanji in the same font stays in one run.
        auto key = [&](std::size_t i) {
            const CharFont& chosen = paragraph.chars[i];
            return std::pair(chosen.face, shapingScript(chosen.script));
        };
        // `j` moves to the first character with another key, so keys f, f, g give the runs [0, 2)
        // and [2, 3). It starts at i + 1, so each pass consumes at least one character; an empty
        // range adds no run.
        for (std::size_t i = start; i < end;) {
            std::size_t j = i + 1;
            while (j < end && key(j) == key(i)) ++j;
            auto [face, script] = key(i);
            TextRun run;
            run.utf8 = encodeUtf8(std::u32string_view(paragraph.text).substr(i, j - i));
            // Without a face the run keeps its text but has a null font. It then measures 0 wide
            // and is skipped when drawn.
            if (face >= 0) run.face = text_.faces[static_cast<std::size_t>(face)];
            run.font = font(face);
            run.rightToLeft = rightToLeft;
            run.script = scriptTag(script);
            run.width = measure(face, run);
            out.push_back(std::move(run));
            i = j;
        }
    }

    // Line breaking can ask for the same piece repeatedly, and the finished lines ask again, so
    // widths are cached to avoid shaping it each time.
    int measure(int face, const TextRun& run) {
        if (!run.font) return 0;
        // For face 0, left to right, Latin "Hi" the key is "0LLatnHi". The direction letter ends
        // the number and the script tag has four letters, so different runs can't produce the same
        // key.
        std::string key = std::to_string(face) + (run.rightToLeft ? 'R' : 'L') + run.script + run.utf8;
        if (auto it = widths_.find(key); it != widths_.end()) return it->second;
        setShaping(run.font, run.rightToLeft, run.script);
        int width = 0, height = 0;
        // A failed measurement counts as width 0, and that result is cached as well.
        if (TTF_SizeUTF8(run.font, run.utf8.c_str(), &width, &height) != 0) width = 0;
        widths_.emplace(std::move(key), width);
        return width;
    }

    FontLibrary& fonts_;
    const PreparedText& text_;
    int sizePx_;
    std::vector<std::optional<TTF_Font*>> opened_;  // per face of the text
    std::unordered_map<std::string, int> widths_;
};

struct LineBox {
    int ascent = 0;
    int descent = 0;  // positive
    int lineSkip = 0;
};

LineBox fontBox(TTF_Font* font) {
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

// How far the glyphs of a run reach above and below the baseline, at most the font's own box
// (shaping may move marks a little; the glyph boxes are close enough to fit lines by).
LineBox inkBox(const TextRun& run) {
    LineBox own = fontBox(run.font);
    LineBox ink;
    for (char32_t c : decodeUtf8(run.utf8)) {
        int minX, maxX, minY, maxY, advance;
        if (TTF_GlyphMetrics32(run.font, c, &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
        ink.ascent = std::max(ink.ascent, std::min(maxY, own.ascent));
        ink.descent = std::max(ink.descent, std::min(-minY, own.descent));
    }
    return ink;
}

// Without the latin font: the largest box of the fonts that draw the text.
LineBox fallbackLineBox(const TextLayout& layout, int sizePx) {
    LineBox box{0, 0, sizePx};
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            if (!run.font) continue;
            LineBox own = fontBox(run.font);
            box = {std::max(box.ascent, own.ascent), std::max(box.descent, own.descent),
                   std::max(box.lineSkip, own.lineSkip)};
        }
    }
    return box;
}

// Every line has the height of the family's latin font, in every language, so a size looks
// the same everywhere and mixed scripts share one baseline grid. Glyphs of the other fonts need
// only their ink to fit: the Arabic face declares room for marks stacked far above and below,
// half as much again as the latin line, and a text fitted to that came out at about 60 % of the
// size of the others. Arabic letters reach lower than latin ones but not as high, so the
// baseline moves up in the same height; only ink that cannot fit makes the lines taller.
LineBox lineBox(const TextLayout& layout, LineShaper& shaper, int primaryFace, int sizePx) {
    TTF_Font* primary = shaper.font(primaryFace);
    if (!primary) return fallbackLineBox(layout, sizePx);
    LineBox latin = fontBox(primary);
    LineBox ink;
    bool latinRuns = false;
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            if (!run.font) continue;
            LineBox reach = run.font == primary ? latin : inkBox(run);
            latinRuns = latinRuns || run.font == primary;
            ink.ascent = std::max(ink.ascent, reach.ascent);
            ink.descent = std::max(ink.descent, reach.descent);
        }
    }
    LineBox box;
    box.descent = std::max(latin.descent, ink.descent);
    box.ascent =
        std::max({latin.ascent + latin.descent - box.descent, ink.ascent, latinRuns ? latin.ascent : 0});
    box.lineSkip = latin.lineSkip + box.ascent + box.descent - latin.ascent - latin.descent;
    return box;
}

void applyMetrics(TextLayout& layout, LineShaper& shaper, int primaryFace, float lineSpacing, int sizePx) {
    LineBox box = lineBox(layout, shaper, primaryFace, sizePx);
    layout.ascent = box.ascent;
    layout.descent = box.descent;
    layout.lineAdvance =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(box.lineSkip) * lineSpacing)));
    int lines = static_cast<int>(layout.lines.size());
    layout.height = lines == 0 ? 0 : (lines - 1) * layout.lineAdvance + layout.ascent + layout.descent;
}

// The free width is negative for a line wider than the box. Left then lets it stick out on the
// right, Right on the left, and Center on both sides: -10 starts at -5.
int horizontalStart(int freeWidth, HAlign align) {
    switch (align) {
        case HAlign::Left:
            return 0;
        case HAlign::Center:
            return freeWidth / 2;
        case HAlign::Right:
            return freeWidth;
    }
    return 0;
}

// Negative free height works the same way: text 83 high in a box of 50 starts at -33 for Bottom,
// so its top is cut off, and at -16 for Middle.
int verticalStart(int freeHeight, VAlign align) {
    switch (align) {
        case VAlign::Top:
            return 0;
        case VAlign::Middle:
            return freeHeight / 2;
        case VAlign::Bottom:
            return freeHeight;
    }
    return 0;
}

// Needs the line widths and the height, ascent and advance from applyMetrics, so it must run after
// them.
void position(TextLayout& layout, const TextStyle& style, int boxW, int boxH) {
    layout.top = verticalStart(boxH - layout.height, style.vAlign);
    int baseline = layout.top + layout.ascent;
    for (TextLine& line : layout.lines) {
        line.x = horizontalStart(boxW - line.width, style.hAlign);
        line.baseline = baseline;
        int x = line.x;
        for (TextRun& run : line.runs) {
            run.x = x;
            x += run.width;
        }
        baseline += layout.lineAdvance;
    }
}

void measureInk(TextLayout& layout) {
    layout.inkTop = layout.top + layout.height;
    layout.inkBottom = layout.top;
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            if (!run.font || run.utf8.empty()) continue;
            LineBox ink = inkBox(run);
            layout.inkTop = std::min(layout.inkTop, line.baseline - ink.ascent);
            layout.inkBottom = std::max(layout.inkBottom, line.baseline + ink.descent);
        }
    }
    if (layout.inkTop > layout.inkBottom) layout.inkTop = layout.inkBottom = layout.top;
}

TextLayout layoutAt(FontLibrary& fonts, const PreparedText& text, const TextStyle& style, int sizePx,
                    int boxW, int boxH) {
    LineShaper shaper(fonts, text, sizePx);
    TextLayout layout;
    bool wordTooWide = false;
    for (const PreparedParagraph& paragraph : text.paragraphs) {
        auto widthOf = [&](std::size_t start, std::size_t end) {
            return totalWidth(shaper.runs(paragraph, start, end));
        };
        LineBreakResult broken = breakLines(paragraph.text, boxW, style.wrap, widthOf);
        wordTooWide = wordTooWide || broken.wordTooWide;
        for (const LineSpan& span : broken.lines) {
            TextLine line;
            line.runs = shaper.runs(paragraph, span.start, span.end);
            line.width = totalWidth(line.runs);
            layout.lines.push_back(std::move(line));
        }
    }
    applyMetrics(layout, shaper, text.primaryFace, style.lineSpacing, sizePx);
    position(layout, style, boxW, boxH);
    measureInk(layout);

    bool lineTooWide = std::any_of(layout.lines.begin(), layout.lines.end(),
                                   [boxW](const TextLine& line) { return line.width > boxW; });
    layout.info.overflow = wordTooWide || lineTooWide || layout.height > boxH;
    layout.info.lines = static_cast<int>(layout.lines.size());
    layout.info.usedSizePx = static_cast<float>(sizePx);
    layout.info.missingGlyphs = text.missingGlyphs;
    return layout;
}

// The largest size in [minSizePx, sizePx) at which the text fits, else the layout at minSizePx.
TextLayout shrinkToFit(FontLibrary& fonts, const PreparedText& text, const TextStyle& style, int sizePx,
                       int minSizePx, int boxW, int boxH) {
    // A binary search that relies on smaller sizes fitting whenever a larger one does. From 10 to
    // 31 it tries 20; if that fits it is kept and 26 comes next, and if 26 overflows, 23.
    std::optional<TextLayout> best;
    // The caller has already seen sizePx overflow, so the search starts one below. If both sizes
    // are equal the range is empty and the fallback lays out at minSizePx.
    int low = minSizePx, high = sizePx - 1;
    while (low <= high) {
        int mid = low + (high - low) / 2;
        TextLayout attempt = layoutAt(fonts, text, style, mid, boxW, boxH);
        if (attempt.info.overflow) {
            high = mid - 1;
        } else {
            best = std::move(attempt);
            low = mid + 1;
        }
    }
    return best ? std::move(*best) : layoutAt(fonts, text, style, minSizePx, boxW, boxH);
}

// At the style's size, or with bestFit the largest size down to the floor at which it fits.
TextLayout fitted(FontLibrary& fonts, const PreparedText& text, const TextStyle& style, int sizePx, int boxW,
                  int boxH) {
    TextLayout laidOut = layoutAt(fonts, text, style, sizePx, boxW, boxH);
    if (!style.bestFit || !laidOut.info.overflow) return laidOut;
    int minSizePx = std::clamp(toPixels(style.minSizePx), 1, sizePx);
    return shrinkToFit(fonts, text, style, sizePx, minSizePx, boxW, boxH);
}

// SDL_ttf puts the baseline at the font's ascent, lower when ink reaches above it, and does not
// say by how much. The surface only grows past the font height for ink above the ascent or below
// the descent; glyph boxes tell the part below (marks stacked by the shaper mostly go up).
int inkAboveAscent(const TextRun& run, int renderedHeight) {
    // Example: height 40, ascent 30, surface 47 gives 7 extra rows. A lowest ink of -12 passes the
    // 10 rows below the baseline by 2, so 5 of the extra rows are above the ascent.
    int extra = renderedHeight - TTF_FontHeight(run.font);
    if (extra <= 0) return 0;
    int lowest = 0;
    for (char32_t c : decodeUtf8(run.utf8)) {
        int minX, maxX, minY, maxY, advance;
        if (TTF_GlyphMetrics32(run.font, c, &minX, &maxX, &minY, &maxY, &advance) == 0) {
            lowest = std::min(lowest, minY);
        }
    }
    int roomBelowBaseline = TTF_FontHeight(run.font) - TTF_FontAscent(run.font);
    int belowRoom = std::max(0, -lowest - roomBelowBaseline);
    // Boxes of single glyphs can differ from the shaped result, so the part below may come out
    // larger than the whole growth; the clamp keeps the answer within 0..extra.
    return std::clamp(extra - belowRoom, 0, extra);
}

// Adds glyph coverage to the canvas alpha ("over" for alpha; the RGB is the text colour already).
void compositeCoverage(SDL_Surface* canvas, SDL_Surface* glyphs, int left, int top, Uint8 colourAlpha) {
    // Clips the glyphs to the canvas in canvas coordinates. With left = -5 drawing starts at x 0
    // and reads from source column 5.
    int x0 = std::max(0, left), x1 = std::min(canvas->w, left + glyphs->w);
    int y0 = std::max(0, top), y1 = std::min(canvas->h, top + glyphs->h);
    if (x0 >= x1 || y0 >= y1) return;
    SDL_LockSurface(canvas);
    SDL_LockSurface(glyphs);
    for (int y = y0; y < y1; ++y) {
        // The pitch is in bytes, so the row offset is added before the cast to 32-bit pixels.
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(canvas->pixels) + y * canvas->pitch);
        auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) +
                                                    (y - top) * glyphs->pitch);
        for (int x = x0; x < x1; ++x) {
            // In ARGB8888 the top byte is the alpha. The glyph surface's own colour is ignored.
            Uint32 coverage = src[x - left] >> 24;
            if (coverage == 0) continue;
            Uint32 srcAlpha = (coverage * colourAlpha + 127) / 255;
            Uint32 dstAlpha = dst[x] >> 24;
            // Where runs overlap, alpha builds up without passing 255: 128 over 128 gives 256 - 64
            // = 192, and 255 over 255 stays 255.
            Uint32 outAlpha = srcAlpha + dstAlpha - (srcAlpha * dstAlpha + 127) / 255;
            dst[x] = (outAlpha << 24) | (dst[x] & 0x00FFFFFFu);
        }
    }
    SDL_UnlockSurface(glyphs);
    SDL_UnlockSurface(canvas);
}

void drawRun(SDL_Surface* canvas, const TextRun& run, int baseline, Uint8 colourAlpha) {
    if (!run.font || run.utf8.empty()) return;
    // Other runs may have changed this font since the run was measured, so its settings are
    // applied again; otherwise the drawn width could differ from the laid out one.
    setShaping(run.font, run.rightToLeft, run.script);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;  // nothing visible, e.g. only zero-width characters
    SDL_Surface* glyphs = rendered;
    // compositeCoverage reads pixels as 32-bit ARGB, so any other format is converted first. The
    // original is freed whether or not the conversion works.
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        glyphs = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!glyphs) return;
    }
    // Rows added for ink above the ascent push the baseline down inside the surface, so the
    // surface is moved up by the same amount.
    int top = baseline - TTF_FontAscent(run.font) - inkAboveAscent(run, glyphs->h);
    compositeCoverage(canvas, glyphs, run.x, top, colourAlpha);
    SDL_FreeSurface(glyphs);
}

}  // namespace

// Only references are kept, so the font library and the log must outlive the renderer.
TextRenderer::TextRenderer(FontLibrary& fonts, Log& log) : fonts_(fonts), log_(log) {}

TextLayout TextRenderer::layout(const std::string& utf8, const TextStyle& style, int boxW, int boxH) {
    fonts_.trimCache();
    int sizePx = toPixels(style.sizePx);
    PreparedText text = prepareText(fonts_, utf8, style, sizePx);
    TextLayout oneLine = fitted(fonts_, text, style, sizePx, boxW, boxH);
    if (!oneLine.info.overflow || style.wrap || !style.bestFit) return oneLine;
    // A label kept on one line that is too wide even at its floor size wraps rather than overflow.
    TextStyle wrapping = style;
    wrapping.wrap = true;
    TextLayout wrapped = fitted(fonts_, text, wrapping, sizePx, boxW, boxH);
    return wrapped.info.overflow ? oneLine : wrapped;
}

// Costs a full layout, including the size search when best fit applies.
TextLayoutInfo TextRenderer::measure(const std::string& utf8, const TextStyle& style, int boxW, int boxH) {
    return layout(utf8, style, boxW, boxH).info;
}

SDL_Surface* TextRenderer::render(const std::string& utf8, const TextStyle& style, int boxW, int boxH,
                                  TextLayoutInfo* info) {
    // Negative sides become 0 so that `info` can be filled even for a box that yields no surface.
    TextLayout laidOut = layout(utf8, style, std::max(boxW, 0), std::max(boxH, 0));
    if (info) *info = laidOut.info;
    if (boxW <= 0 || boxH <= 0) return nullptr;

    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        log_.error(std::string("text: cannot create a text surface: ") + SDL_GetError());
        return nullptr;
    }
    // Transparent pixels carry the text colour too, so filtering at glyph edges stays clean.
    Color colour = style.color;
    // compositeCoverage changes only the alpha, so this fill is also what gives the glyphs their
    // colour.
    SDL_FillRect(canvas, nullptr,
                 SDL_MapRGBA(canvas->format, toByte(colour.r), toByte(colour.g), toByte(colour.b), 0));
    SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_BLEND);
    for (const TextLine& line : laidOut.lines) {
        for (const TextRun& run : line.runs) drawRun(canvas, run, line.baseline, toByte(colour.a));
    }
    return canvas;
}

}  // namespace eng
