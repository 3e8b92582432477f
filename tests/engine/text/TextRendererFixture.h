// The text renderer on the shipped fonts, shared by the renderer tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/text/SurfacePixels.h"
#include "engine/text/TextRenderer.h"

namespace eng::test {

// Words are parted by single spaces, so wrapped lines can be joined back with one space and
// compared with this text.
inline const std::string kSentence = "The quick brown fox jumps over the lazy dog";
// Written as escapes in reading order, independent of how an editor displays right-to-left text.
inline const std::string kArabicStart = "\u0627\u0628\u062F\u0623";  // ابدأ

class TextRendererTest : public testing::Test {
protected:
    TextRendererTest() { log.setEcho(false); }

    // Takes ownership of the raw surface, so it is freed when the test drops the result.
    SurfacePtr render(const std::string& text, const TextStyle& style, int w, int h,
                      TextLayoutInfo* info = nullptr) {
        return SurfacePtr(renderer.render(text, style, w, h, info));
    }

    static TextStyle style(HAlign h = HAlign::Center, VAlign v = VAlign::Middle) {
        TextStyle s;
        s.hAlign = h;
        s.vAlign = v;
        return s;
    }

    static std::string lineText(const TextLine& line) {
        std::string text;
        for (const TextRun& run : line.runs) text += run.utf8;
        return text;
    }

    Log log;
    // The order of these members matters: fonts needs log, and renderer needs both; they are
    // destroyed in reverse.
    FontLibrary fonts{GHOSTROOM_ASSET_DIR, log};
    TextRenderer renderer{fonts, log};
};

}  // namespace eng::test
