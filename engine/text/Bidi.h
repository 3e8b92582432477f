// Bidirectional text: embedding levels of a paragraph (FriBiDi) and the visual order of the
// directional runs of one line, so each run can be shaped on its own in its own direction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

enum class TextDirection { LeftToRight, RightToLeft };

/// The resolved bidi data of one paragraph (text between explicit line breaks).
struct BidiParagraph {
    TextDirection base = TextDirection::LeftToRight;
    std::vector<std::uint32_t> types;  // FriBiDi character types, one per code point
    std::vector<std::int8_t> levels;   // embedding levels, one per code point; odd = right to left
};

/// Runs FriBiDi over a paragraph. Without a forced direction the first strong character decides
/// (left to right when there is none).
BidiParagraph analyseBidi(std::u32string_view paragraph, std::optional<TextDirection> forcedBase = {});

/// A maximal piece of a line with one direction, as a range of logical (stored) indices.
struct BidiRun {
    std::size_t start = 0;
    std::size_t length = 0;
    TextDirection direction = TextDirection::LeftToRight;
    friend bool operator==(const BidiRun&, const BidiRun&) = default;
};

/// The runs of the line [lineStart, lineEnd) of an analysed paragraph, left to right as they are
/// shown. Applies the line rules of the bidi algorithm (trailing spaces take the paragraph level).
std::vector<BidiRun> visualRuns(const BidiParagraph& paragraph, std::size_t lineStart, std::size_t lineEnd);

}  // namespace eng
