// Easing curves for tweens: how a linear 0..1 progress is bent over time.
#pragma once

namespace eng {

/// Linear plus the classic In / Out / InOut curves of each family.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Maps progress `t` (clamped to 0..1) to eased progress. 0 maps to exactly 0 and 1 to exactly 1,
/// so a finished tween lands on its end value; Back and Elastic overshoot in between.
float evaluateEase(Ease ease, float t);

}  // namespace eng
