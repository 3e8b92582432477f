/*
 * Computes the eased value for a progress value by choosing one formula per curve. The helpers
 * assume progress strictly between 0 and 1; evaluateEase answers both ends itself, so a helper
 * need not be exact there. Out curves mirror their In curve in time and value, and InOut curves
 * run a squeezed In half and then an Out half that meet at 0.5. Nothing is stored between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Back overshoots by 10% with this constant.
constexpr float kBackOvershoot = 1.70158f;
// InOutBack scales it so the overshoot is still 10% when squeezed into half the time.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Elastic uses the same constant as its amplitude (the motion of the game was tuned with it),
// and a period of 0.3 of the duration, 0.45 for InOut.
constexpr float kElasticAmplitude = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;

float power(float t, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

float easeIn(float t, int exponent) {
    return power(t, exponent);
}
float easeOut(float t, int exponent) {
    return 1 - power(1 - t, exponent);
}
// Each half covers half the time and half the range: with exponent 2, t = 0.25 gives 0.125 and t =
// 0.75 gives 0.875.
float easeInOut(float t, int exponent) {
    return t < 0.5f ? 0.5f * power(2 * t, exponent) : 1 - 0.5f * power(2 - 2 * t, exponent);
}

// Gives 2^-10, about 0.001, at t = 0, so the exact 0 comes from the early return in evaluateEase.
// outExpo misses 1 at its end by the same amount.
float inExpo(float t) {
    return std::exp2(10 * (t - 1));
}
float outExpo(float t) {
    return 1 - std::exp2(-10 * t);
}
float inOutExpo(float t) {
    return t < 0.5f ? 0.5f * std::exp2(20 * t - 10) : 0.5f * (2 - std::exp2(-20 * t + 10));
}

// The circular curves need t within 0..1; beyond that the square root can get a negative argument
// and return NaN.
float inCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float outCirc(float t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}
float inOutCirc(float t) {
    if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
    const float u = 2 * t - 2;
    return 0.5f * (std::sqrt(1 - u * u) + 1);
}

// Stays below 0 until t reaches s / (s + 1), about 0.63 for kBackOvershoot, and is lowest, near
// -0.1, around t = 0.42.
float inBack(float t, float s) {
    return t * t * ((s + 1) * t - s);
}
// Equal to 1 - inBack(1 - t, s), written out in terms of u.
float outBack(float t, float s) {
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
float inOutBack(float t) {
    if (t < 0.5f) return 0.5f * inBack(2 * t, kBackInOutOvershoot);
    return 0.5f * outBack(2 * t - 1, kBackInOutOvershoot) + 0.5f;
}

// Shifts the sine so the curve starts at 0 with the chosen amplitude.
float elasticPhase(float period) {
    // asin needs an argument of at most 1, so the amplitude must not drop below 1.
    return period / kTwoPi * std::asin(1 / kElasticAmplitude);
}

// The phase makes this exactly -1 at u = 0, apart from rounding. That is why outElastic starts at
// 0, inElastic ends at 1 and both halves of inOutElastic meet at 0.5.
float elasticWave(float u, float period) {
    return kElasticAmplitude * std::sin((u - elasticPhase(period)) * kTwoPi / period);
}

float inElastic(float t) {
    const float u = t - 1;
    return -std::exp2(10 * u) * elasticWave(u, kElasticPeriod);
}
float outElastic(float t) {
    return std::exp2(-10 * t) * elasticWave(t, kElasticPeriod) + 1;
}
float inOutElastic(float t) {
    const float u = 2 * t - 1;
    if (u < 0) return -0.5f * std::exp2(10 * u) * elasticWave(u, kElasticInOutPeriod);
    return 0.5f * std::exp2(-10 * u) * elasticWave(u, kElasticInOutPeriod) + 1;
}

// Four parabolas with the same curvature, where k is d squared. The first climbs from 0 to 1 at t
// = 1 / d; each later one is centred on its own stretch, dips to 0.75, 0.9375 or 0.984375 in the
// middle and touches 1 at both ends. The offsets and the added constants therefore belong
// together, and changing one alone makes the curve jump.
float outBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
float inBounce(float t) {
    return 1 - outBounce(1 - t);
}
float inOutBounce(float t) {
    return t < 0.5f ? 0.5f * inBounce(2 * t) : 0.5f * outBounce(2 * t - 1) + 0.5f;
}

}  // namespace

float evaluateEase(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also catches NaN
    // Later cases rely on this and the line above to keep t inside the open range.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return easeIn(t, 2);
        case Ease::OutQuad:
            return easeOut(t, 2);
        case Ease::InOutQuad:
            return easeInOut(t, 2);
        case Ease::InCubic:
            return easeIn(t, 3);
        case Ease::OutCubic:
            return easeOut(t, 3);
        case Ease::InOutCubic:
            return easeInOut(t, 3);
        case Ease::InQuart:
            return easeIn(t, 4);
        case Ease::OutQuart:
            return easeOut(t, 4);
        case Ease::InOutQuart:
            return easeInOut(t, 4);
        case Ease::InQuint:
            return easeIn(t, 5);
        case Ease::OutQuint:
            return easeOut(t, 5);
        case Ease::InOutQuint:
            return easeInOut(t, 5);
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return outExpo(t);
        case Ease::InOutExpo:
            return inOutExpo(t);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return outCirc(t);
        case Ease::InOutCirc:
            return inOutCirc(t);
        case Ease::InBack:
            return inBack(t, kBackOvershoot);
        case Ease::OutBack:
            return outBack(t, kBackOvershoot);
        case Ease::InOutBack:
            return inOutBack(t);
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return outElastic(t);
        case Ease::InOutElastic:
            return inOutElastic(t);
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return inOutBounce(t);
    }
    // Reached only by a value that matches no enumerator, which is then treated as linear.
    return t;
}

}  // namespace eng
