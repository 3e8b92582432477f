#include "engine/text/LineBreak.h"

#include <algorithm>

#include "engine/text/Script.h"

namespace eng {

namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;

bool gluesToPrevious(char32_t c) {
    ScriptClass script = scriptClassOf(c);
    return script == ScriptClass::Inherited && c != kZeroWidthSpace;
}

bool gluesToNext(char32_t c) {
    return c == 0x00A0 || c == 0x200D || c == 0x2060 || c == 0x202F || c == 0xFEFF;
}

std::size_t trimTrailingSpaces(std::u32string_view text, std::size_t start, std::size_t end) {
    while (end > start && isBreakingSpace(text[end - 1])) --end;
    return end;
}

// The next index after `from` where the line that begins at `start` may end, or text.size().
// Breaks that would leave the line with nothing but spaces do not count.
std::size_t nextBreak(std::u32string_view text, std::size_t start, std::size_t from) {
    // Leading spaces stay with the first word: in " ab" index 1 is allowed but leaves only a space
    // before it, so the result is 3.
    for (std::size_t i = from + 1; i < text.size(); ++i) {
        if (canBreakBefore(text, i) && trimTrailingSpaces(text, start, i) > start) return i;
    }
    return text.size();
}

LineBreakResult breakGreedily(std::u32string_view paragraph, int maxWidth, const WidthOfRange& widthOf) {
    LineBreakResult result;
    std::size_t size = paragraph.size();
    std::size_t start = 0;
    while (start < size) {
        std::size_t fitting = start;  // the furthest break that still fits, start if none does
        for (std::size_t candidate = nextBreak(paragraph, start, start);;
             candidate = nextBreak(paragraph, start, candidate)) {
            if (widthOf(start, trimTrailingSpaces(paragraph, start, candidate)) > maxWidth) break;
            fitting = candidate;
            if (candidate == size) break;
        }
        if (fitting == start) {
            fitting = nextBreak(paragraph, start, start);
            result.wordTooWide = true;
        }
        result.lines.push_back({start, trimTrailingSpaces(paragraph, start, fitting)});
        start = fitting;
    }
    return result;
}

int widthOfLine(const LineSpan& line, const WidthOfRange& widthOf) {
    return widthOf(line.start, line.end);
}

// A last line under a third of the widest one reads as left over: "う。" alone, one short word.
bool endsInShortLine(const LineBreakResult& broken, const WidthOfRange& widthOf) {
    if (broken.lines.size() < 2) return false;
    int widest = 0;
    for (const LineSpan& line : broken.lines) widest = std::max(widest, widthOfLine(line, widthOf));
    return widthOfLine(broken.lines.back(), widthOf) * 3 < widest;
}

// The same number of lines at the narrowest width that still gives that many evens them out,
// so the last line takes its share. Greedy breaking needs no more lines at a wider width.
LineBreakResult balance(std::u32string_view paragraph, int maxWidth, LineBreakResult greedy,
                        const WidthOfRange& widthOf) {
    std::size_t lineCount = greedy.lines.size();
    int low = 1, high = maxWidth;
    while (low < high) {
        int mid = low + (high - low) / 2;
        LineBreakResult attempt = breakGreedily(paragraph, mid, widthOf);
        if (!attempt.wordTooWide && attempt.lines.size() <= lineCount) {
            high = mid;
            greedy = std::move(attempt);
        } else {
            low = mid + 1;
        }
    }
    return greedy;
}

}  // namespace

bool canBreakBefore(std::u32string_view text, std::size_t i) {
    if (i == 0 || i >= text.size()) return false;
    char32_t previous = text[i - 1];
    char32_t current = text[i];
    // The order of these tests matters. A run of spaces stays whole at the end of its line, so "ab
    // cd" can break only at index 4, and a space before the break outranks the glue rules below.
    if (isBreakingSpace(current)) return false;
    if (isBreakingSpace(previous) || previous == kZeroWidthSpace) return true;
    if (gluesToPrevious(current) || gluesToNext(previous)) return false;
    if (isNoBreakBefore(current) || isNoBreakAfter(previous)) return false;
    return isCjkBreakable(previous) || isCjkBreakable(current);
}

LineBreakResult breakLines(std::u32string_view paragraph, int maxWidth, bool wrap,
                           const WidthOfRange& widthOf) {
    std::size_t size = paragraph.size();
    if (!wrap || size == 0) return {{{0, trimTrailingSpaces(paragraph, 0, size)}}, false};
    LineBreakResult greedy = breakGreedily(paragraph, maxWidth, widthOf);
    if (greedy.wordTooWide || !endsInShortLine(greedy, widthOf)) return greedy;
    return balance(paragraph, maxWidth, std::move(greedy), widthOf);
}

}  // namespace eng
