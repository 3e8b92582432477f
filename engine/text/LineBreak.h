// Where a paragraph may break and how it splits into lines that fit a width.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace eng {

/// True when a new line may start at index `i` (0 < i < size): after spaces (the spaces stay
/// on the line above and are not drawn), and between Chinese and Japanese characters, except
/// before closing punctuation or small kana or after opening brackets. Korean breaks only at its
/// spaces. Never before a combining mark or after a joiner.
bool canBreakBefore(std::u32string_view text, std::size_t i);

/// One line of a paragraph: the characters [start, end) are shown; spaces after `end` that
/// the line broke at are not.
struct LineSpan {
    std::size_t start = 0;
    std::size_t end = 0;
    friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

struct LineBreakResult {
    std::vector<LineSpan> lines;
    bool wordTooWide = false;  // a piece without a break opportunity is wider than maxWidth
};

/// Measures the shown width of the characters [start, end) of the paragraph.
using WidthOfRange = std::function<int(std::size_t start, std::size_t end)>;

/// Line breaking of one paragraph (no '\n' inside): each line takes as much as fits in
/// `maxWidth`; when that leaves a last line under a third of the widest, the lines are evened
/// out (as many lines, each as short as they can be). A piece too wide for a line on its own
/// gets a line anyway and sets wordTooWide. With `wrap` off the paragraph is one line. An empty
/// paragraph is one empty line.
LineBreakResult breakLines(std::u32string_view paragraph, int maxWidth, bool wrap,
                           const WidthOfRange& widthOf);

}  // namespace eng
