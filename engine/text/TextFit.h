// The one rule by which every renderer fits a text into its box, whatever lays out its lines:
// the style's size when the text fits; with bestFit the largest size down to the floor at which
// it fits; and a one-line label too wide even at its floor wraps rather than overflow.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/text/TextStyle.h"

namespace eng {

/// Font size in whole output pixels, as the renderers lay out with.
inline int textPixels(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

/// `layoutAt(sizePx, wrap)` lays the text out at one size and returns a layout whose
/// `overflows()` says whether it spills out of the box.
template <class LayoutAt>
auto fitText(const TextStyle& style, LayoutAt&& layoutAt) -> decltype(layoutAt(1, true)) {
    using Layout = decltype(layoutAt(1, true));
    const int sizePx = textPixels(style.sizePx);
    auto fitted = [&](bool wrap) -> Layout {
        Layout first = layoutAt(sizePx, wrap);
        if (!style.bestFit || !first.overflows()) return first;
        const int floorPx = std::clamp(textPixels(style.minSizePx), 1, sizePx);
        std::optional<Layout> best;
        int low = floorPx, high = sizePx - 1;
        while (low <= high) {
            const int mid = low + (high - low) / 2;
            Layout attempt = layoutAt(mid, wrap);
            if (attempt.overflows()) {
                high = mid - 1;
            } else {
                best = std::move(attempt);
                low = mid + 1;
            }
        }
        return best ? std::move(*best) : layoutAt(floorPx, wrap);
    };
    Layout oneLine = fitted(style.wrap);
    if (!oneLine.overflows() || style.wrap || !style.bestFit) return oneLine;
    Layout wrapped = fitted(true);
    return wrapped.overflows() ? oneLine : wrapped;
}

}  // namespace eng
