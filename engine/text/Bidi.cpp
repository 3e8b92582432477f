/*
 * Wraps FriBiDi in two steps. analyseBidi resolves types, levels and the base direction for a
 * whole paragraph; visualRuns then takes any line of that paragraph, reorders it and groups its
 * characters into runs. The paragraph data is left unchanged by the second step, so the same
 * analysis serves for lines broken at different places.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace eng {

namespace {

// The results are copied element by element into vectors of these plain types, so equal sizes keep
// the copies from narrowing a value.
static_assert(sizeof(FriBidiCharType) == sizeof(std::uint32_t));
static_assert(sizeof(FriBidiLevel) == sizeof(std::int8_t));

FriBidiParType toFriBidi(TextDirection direction) {
    return direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
}

TextDirection directionOfLevel(int level) {
    return level % 2 == 1 ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

// Used when FriBiDi fails (it only does on allocation failure): everything at the base level.
void fillBaseLevel(BidiParagraph& out) {
    std::fill(out.levels.begin(), out.levels.end(), out.base == TextDirection::RightToLeft ? 1 : 0);
}

}  // namespace

BidiParagraph analyseBidi(std::u32string_view paragraph, std::optional<TextDirection> forcedBase) {
    BidiParagraph out;
    auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    std::vector<FriBidiChar> chars(paragraph.begin(), paragraph.end());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    std::vector<FriBidiLevel> levels(paragraph.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());

    // FRIBIDI_PAR_ON is neutral and leaves the choice to the text. The call below takes base by
    // address and replaces it with the direction it resolved, which is why out.base is read from
    // it afterwards.
    FriBidiParType base = forcedBase ? toFriBidi(*forcedBase) : FRIBIDI_PAR_ON;
    FriBidiLevel maxLevelPlusOne =
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data());
    out.base = FRIBIDI_IS_RTL(base) ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    out.types.assign(types.begin(), types.end());
    out.levels.assign(levels.begin(), levels.end());
    // Zero signals failure. out.base must already be set here, since the fill derives level 1 or 0
    // from it.
    if (maxLevelPlusOne == 0 && !paragraph.empty()) fillBaseLevel(out);
    return out;
}

std::vector<BidiRun> visualRuns(const BidiParagraph& paragraph, std::size_t lineStart, std::size_t lineEnd) {
    lineEnd = std::min(lineEnd, paragraph.levels.size());
    if (lineStart >= lineEnd) return {};
    std::size_t length = lineEnd - lineStart;

    // FriBiDi rewrites the levels of trailing spaces, so work on a copy of the line.
    std::vector<FriBidiLevel> levels(paragraph.levels.begin() + static_cast<std::ptrdiff_t>(lineStart),
                                     paragraph.levels.begin() + static_cast<std::ptrdiff_t>(lineEnd));
    std::vector<FriBidiCharType> types(paragraph.types.begin() + static_cast<std::ptrdiff_t>(lineStart),
                                       paragraph.types.begin() + static_cast<std::ptrdiff_t>(lineEnd));
    std::vector<FriBidiStrIndex> visualToLogical(length);
    std::iota(visualToLogical.begin(), visualToLogical.end(), 0);
    FriBidiLevel ok =
        fribidi_reorder_line(0, types.data(), static_cast<FriBidiStrIndex>(length), 0,
                             toFriBidi(paragraph.base), levels.data(), nullptr, visualToLogical.data());
    // The map may be half written after a failure, so it is reset to stored order.
    if (ok == 0) std::iota(visualToLogical.begin(), visualToLogical.end(), 0);

    std::vector<BidiRun> runs;
    int previousLevel = -1;
    std::size_t previousLogical = 0;
    for (FriBidiStrIndex logicalIndex : visualToLogical) {
        auto logical = static_cast<std::size_t>(logicalIndex);
        // Levels are read after the reordering call, so trailing spaces already carry the
        // paragraph level.
        int level = levels[logical];
        TextDirection direction = directionOfLevel(level);
        // Within a right-to-left run the logical indices fall as the eye moves right. For levels 0
        // 0 1 1 0 the visual order is 0 1 3 2 4, which gives the runs (0, 2), (3, 1) and (4, 1);
        // index 2 then joins the middle one before 4 is reached, making it (2, 2).
        bool continues = !runs.empty() && level == previousLevel &&
                         (direction == TextDirection::LeftToRight ? logical == previousLogical + 1
                                                                  : logical + 1 == previousLogical);
        if (continues) {
            BidiRun& run = runs.back();
            run.start = std::min(run.start, lineStart + logical);
            ++run.length;
        } else {
            runs.push_back({lineStart + logical, 1, direction});
        }
        previousLevel = level;
        previousLogical = logical;
    }
    return runs;
}

}  // namespace eng
