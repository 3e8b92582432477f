/*
 * Turns UTF-8 text into paragraphs whose characters each have a face index and a script.
 * prepareText decodes and splits the text, runs the bidi analysis on each paragraph and hands it
 * to one FontChooser. That chooser is shared by the paragraphs, so they index a single face list,
 * reuse the same probe fonts and report a missing character once. The bidi levels have to be in
 * place before fonts are assigned, because neutral characters look for neighbours on their own
 * level.
 */
#include "engine/text/FontChoice.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <optional>

#include "engine/text/Utf8.h"

namespace eng {

namespace {

bool isLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029;
}

bool takesNeighbourFont(ScriptClass script) {
    return script == ScriptClass::Common || script == ScriptClass::Inherited;
}

class FontChooser {
public:
    FontChooser(FontLibrary& fonts, const TextStyle& style, int probeSizePx, PreparedText& out)
        : fonts_(fonts), style_(style), probeSizePx_(probeSizePx), out_(out) {
        // The latin face is registered first and so gets index 0 when the family has one;
        // otherwise latin_ is -1 and characters may end up without a face.
        latin_ = faceIndex(fonts_.face(style.family, FontRole::Latin));
        arabic_ = faceIndex(fonts_.face(style.family, FontRole::Arabic));
        out_.primaryFace = latin_;
    }

    // Works in passes that build on each other: characters with a script of their own, then common
    // ones, then glyph checks, then marks. Swapping them would let a character copy a choice that
    // is not settled yet.
    void assign(PreparedParagraph& paragraph) {
        const std::u32string& text = paragraph.text;
        ideographRegion_ = ideographRegionFor(text);
        std::vector<ScriptClass> classes(text.size());
        paragraph.chars.assign(text.size(), CharFont{latin_, ScriptClass::Common});
        for (std::size_t i = 0; i < text.size(); ++i) {
            classes[i] = scriptClassOf(text[i]);
            if (!takesNeighbourFont(classes[i])) paragraph.chars[i] = {faceFor(classes[i]), classes[i]};
        }
        // Ascending order matters: a common character copies the one before it, which may itself
        // be common and must already have its font. In an Arabic word followed by a space and a
        // full stop on one level, the space copies the letter and the full stop copies the space.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (classes[i] == ScriptClass::Common) paragraph.chars[i] = neighbourFont(paragraph, classes, i);
        }
        // Glyph checks wait until neighbours have been copied, so a fallback taken for one
        // character does not spread to the spaces and digits beside it.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (classes[i] != ScriptClass::Inherited) ensureGlyph(paragraph.chars[i], text[i]);
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (classes[i] != ScriptClass::Inherited) continue;
            // Marks and joiners stay in their base character's run, or HarfBuzz cannot place them.
            paragraph.chars[i] = i > 0 ? paragraph.chars[i - 1] : firstBaseFont(paragraph, classes);
            if (!isInvisibleFormatCharacter(text[i]) && !provides(paragraph.chars[i].face, text[i])) {
                reportMissing(text[i]);
            }
        }
    }

private:
    int faceIndex(const FontFace* face) {
        if (!face) return -1;
        // Faces are only ever appended and equal ones share an entry, so an index handed out
        // earlier stays valid.
        auto it = std::find(out_.faces.begin(), out_.faces.end(), *face);
        if (it != out_.faces.end()) return static_cast<int>(it - out_.faces.begin());
        out_.faces.push_back(*face);
        return static_cast<int>(out_.faces.size()) - 1;
    }

    // Without a CJK language, kana or hangul next to ideographs tell which face suits them best.
    std::optional<CjkRegion> ideographRegionFor(std::u32string_view text) const {
        if (cjkRegionForLanguage(style_.language)) return std::nullopt;
        auto has = [&text](ScriptClass script) {
            return std::any_of(text.begin(), text.end(),
                               [script](char32_t c) { return scriptClassOf(c) == script; });
        };
        // Kana is tested first, so a paragraph with both kana and hangul draws its ideographs with
        // the Japanese face.
        if (has(ScriptClass::Kana)) return CjkRegion::Japanese;
        if (has(ScriptClass::Hangul)) return CjkRegion::Korean;
        return std::nullopt;
    }

    int cjkFace(ScriptClass script) {
        // The paragraph's hint applies to ideographs only; kana and hangul go by their own script
        // and the language.
        CjkRegion region = script == ScriptClass::Han && ideographRegion_
                               ? *ideographRegion_
                               : cjkRegionFor(script, style_.language);
        return faceIndex(fonts_.face(style_.family, FontRole::Cjk, region));
    }

    int faceFor(ScriptClass script) {
        int face = -1;
        switch (script) {
            case ScriptClass::Arabic:
                face = arabic_;
                break;
            case ScriptClass::Han:
            case ScriptClass::Kana:
            case ScriptClass::Hangul:
                face = cjkFace(script);
                break;
            default:
                break;
        }
        return face >= 0 ? face : latin_;
    }

    // A digit, space or punctuation mark joins the nearest character on its bidi level:
    // the one before it, else the next letter.
    CharFont neighbourFont(const PreparedParagraph& paragraph, const std::vector<ScriptClass>& classes,
                           std::size_t i) const {
        const auto& levels = paragraph.bidi.levels;
        // The nearest earlier character that is not a mark decides: on another level it ends the
        // search instead of being skipped. Marks are passed over because their own font is
        // assigned later.
        for (std::size_t j = i; j-- > 0;) {
            if (classes[j] == ScriptClass::Inherited) continue;
            if (levels[j] == levels[i]) return paragraph.chars[j];
            break;
        }
        // Common characters ahead have no font yet, so the search runs on to a letter, but not
        // past a change of level.
        for (std::size_t j = i + 1; j < classes.size() && levels[j] == levels[i]; ++j) {
            if (!takesNeighbourFont(classes[j])) return paragraph.chars[j];
        }
        return {latin_, ScriptClass::Common};
    }

    CharFont firstBaseFont(const PreparedParagraph& paragraph,
                           const std::vector<ScriptClass>& classes) const {
        for (std::size_t j = 0; j < classes.size(); ++j) {
            if (classes[j] != ScriptClass::Inherited) return paragraph.chars[j];
        }
        return {latin_, ScriptClass::Common};
    }

    bool provides(int face, char32_t c) {
        TTF_Font* font = probeFont(face);
        return font && TTF_GlyphIsProvided32(font, c) != 0;
    }

    TTF_Font* probeFont(int face) {
        if (face < 0) return nullptr;
        auto index = static_cast<std::size_t>(face);
        if (probeFonts_.size() <= index) probeFonts_.resize(index + 1, std::nullopt);
        // Opening is tried once per face, as a stored nullptr still counts as a set optional. The
        // pointers are kept between calls, so the library's trimCache must not run while the
        // chooser is in use.
        if (!probeFonts_[index]) probeFonts_[index] = fonts_.open(out_.faces[index], probeSizePx_);
        return *probeFonts_[index];
    }

    void ensureGlyph(CharFont& chosen, char32_t c) {
        if (isInvisibleFormatCharacter(c) || provides(chosen.face, c)) return;
        // A fallback changes the face but keeps the script, so shaping still treats the character
        // as before. Absent family fonts are -1 here, and provides turns them down.
        for (int fallback : {latin_, cjkFace(ScriptClass::Han), arabic_}) {
            if (fallback != chosen.face && provides(fallback, c)) {
                chosen.face = fallback;
                return;
            }
        }
        reportMissing(c);
    }

    void reportMissing(char32_t c) {
        auto& missing = out_.missingGlyphs;
        if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    }

    FontLibrary& fonts_;
    const TextStyle& style_;
    int probeSizePx_;
    PreparedText& out_;
    int latin_ = -1;
    int arabic_ = -1;
    std::optional<CjkRegion> ideographRegion_;
    std::vector<std::optional<TTF_Font*>> probeFonts_;  // per face; nullptr once opening failed
};

}  // namespace

std::vector<std::u32string> splitParagraphs(std::u32string_view text) {
    std::vector<std::u32string> paragraphs;
    if (text.empty()) return paragraphs;
    paragraphs.emplace_back();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (isLineBreak(c)) {
            // Skipping the "\n" makes "\r\n" count as one break: "a\r\nb\n" gives "a", "b" and an
            // empty last paragraph.
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
            paragraphs.emplace_back();
        } else {
            paragraphs.back().push_back(c == U'\t' ? U' ' : c);
        }
    }
    return paragraphs;
}

PreparedText prepareText(FontLibrary& fonts, std::string_view utf8, const TextStyle& style, int probeSizePx) {
    PreparedText out;
    FontChooser chooser(fonts, style, probeSizePx, out);
    std::optional<TextDirection> forcedBase;
    if (isRightToLeftLanguage(style.language)) forcedBase = TextDirection::RightToLeft;
    for (std::u32string& text : splitParagraphs(decodeUtf8(utf8))) {
        PreparedParagraph paragraph;
        // The analysis reads text, so it has to come before the move on the next line.
        paragraph.bidi = analyseBidi(text, forcedBase);
        paragraph.text = std::move(text);
        chooser.assign(paragraph);
        out.paragraphs.push_back(std::move(paragraph));
    }
    return out;
}

}  // namespace eng
