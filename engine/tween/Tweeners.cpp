/*
 * Turns a point on a tween's timeline into a value and hands it to the caller's setter. The shared
 * base converts loop and position into an uneased 0..1 fraction plus a count of whole changes to
 * add, and each concrete tweener eases that and computes its value. The start value is read in
 * startup(), so nothing may be shown before it has run. Punch and shake precompute their offsets
 * when created, whereas a path builds its curve at startup because the curve begins at the value
 * read there.
 */
#include "engine/tween/Tweeners.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Sequence.h"

namespace eng {
namespace {

// These overloads give float, Vec3 and Color the same three operations, so one ValueTweener
// template serves them all.
float plus(float a, float b) {
    return a + b;
}
Vec3 plus(Vec3 a, Vec3 b) {
    return a + b;
}
Color plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
float minus(float a, float b) {
    return a - b;
}
Vec3 minus(Vec3 a, Vec3 b) {
    return a - b;
}
// Channels are not clamped: a change is negative when a channel goes down, and cutting it at 0
// would lose that direction.
Color minus(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
float scaled(float a, float s) {
    return a * s;
}
Vec3 scaled(Vec3 a, float s) {
    return a * s;
}
Color scaled(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

/// What every tweener shares: the loop turns into a 0..1 fraction of the tween (a Yoyo loop
/// plays backwards in time) plus how many whole changes Incremental loops have added.
class Tweener : public Tween {
protected:
    explicit Tweener(float duration) : Tween(duration) {}

    /// Shows the tween at `fraction` (0..1, not eased yet), shifted by `increments` changes.
    virtual void show(float fraction, float increments) = 0;

    void applyAt(int loop, float position, Mode) final {
        // With a duration of 2, position 0.5 gives 0.25, and 0.75 in an inverse loop. A zero
        // duration counts as already at its end, which also avoids dividing by zero.
        float fraction = duration_ > 0 ? position / duration_ : 1;
        if (isInverseLoop(loop)) fraction = 1 - fraction;
        show(fraction, incrementsAt(loop));
    }

    void rewind(bool applyStart) final {
        // Before startup() there is no captured start value, and showing one would write a default
        // into the game's object.
        if (applyStart && started()) show(0, incrementsAt(0));
    }

private:
    // Counts the changes already accumulated by this tween's own loops and by its parent's passes.
    // An Incremental tween of 3 loops, in loop 1 of an Incremental parent's pass 2, gets 1 + 2 * 3
    // = 7. A non-Incremental tween in that pass gets 2, one change for each earlier pass.
    float incrementsAt(int loop) const {
        int steps = loopType_ == LoopType::Incremental ? loop : 0;
        if (parent_ && parent_->loopType() == LoopType::Incremental) {
            steps += parent_->pass() * (loopType_ == LoopType::Incremental ? loops_ : 1);
        }
        return static_cast<float>(steps);
    }
};

template <class T>
class ValueTweener final : public Tweener {
public:
    ValueTweener(Getter<T> get, Setter<T> set, T end, float duration)
        : Tweener(duration), get_(std::move(get)), set_(std::move(set)), requestedEnd_(end) {}

private:
    // The order matters, since each value uses the one before. Starting at 10 with a requested 5,
    // a relative tween ends at 15 with a change of 5; otherwise it ends at 5 with a change of -5.
    void startup() override {
        start_ = get_();
        end_ = relative_ ? plus(start_, requestedEnd_) : requestedEnd_;
        change_ = minus(end_, start_);
    }

    void show(float fraction, float increments) override {
        const float eased = evaluateEase(ease_, fraction);
        // The end is set exactly rather than computed, so a finished tween lands on it.
        T value = eased == 1 ? end_ : plus(start_, scaled(change_, eased));
        // Whole changes are added after easing, so each loop has the same shape, only shifted.
        // From 10 with a change of 5, halfway eased and 2 increments give 12.5 + 10 = 22.5.
        if (increments != 0) value = plus(value, scaled(change_, increments));
        set_(value);
    }

    Getter<T> get_;
    Setter<T> set_;
    T requestedEnd_;
    T start_{};
    T end_{};
    T change_{};
};

/// Goes through a chain of offsets from the start value, one eased segment each; the last
/// offset is zero, so it ends exactly where it started. Punch and shake are such chains.
class OffsetChainTweener final : public Tweener {
public:
    // `offsets` and `segmentEnds` must be non-empty and equally long, because offsetAt() uses one
    // index for both.
    OffsetChainTweener(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> offsets,
                       std::vector<float> segmentEnds, float duration, bool snapping)
        : Tweener(duration),
          get_(std::move(get)),
          set_(std::move(set)),
          offsets_(std::move(offsets)),
          segmentEnds_(std::move(segmentEnds)),
          snapping_(snapping) {}

private:
    void startup() override { start_ = get_(); }

    // The increments are ignored: a chain returns to its start, so a loop leaves no change to
    // accumulate.
    void show(float fraction, float) override { set_(start_ + offsetAt(fraction)); }

    // Finds the segment holding `fraction`, then eases between the previous offset and its own.
    // With ends 1/3 and 1, fraction 0.5 falls in segment 1, a quarter of the way through: (1/2 -
    // 1/3) / (2/3).
    Vec3 offsetAt(float fraction) const {
        // The first end not below `fraction` is chosen, so a fraction exactly on a boundary
        // belongs to the segment that finishes there.
        const auto found = std::lower_bound(segmentEnds_.begin(), segmentEnds_.end(), fraction);
        // A fraction above the last end would give an index one past the array; the minimum keeps
        // it on the last segment.
        const auto index =
            std::min(static_cast<std::size_t>(found - segmentEnds_.begin()), offsets_.size() - 1);
        const float segmentStart = index == 0 ? 0 : segmentEnds_[index - 1];
        const float segmentLength = segmentEnds_[index] - segmentStart;
        const float local = segmentLength > 0 ? (fraction - segmentStart) / segmentLength : 1;
        const float eased = evaluateEase(ease_, local);
        const Vec3 from = index == 0 ? Vec3{} : offsets_[index - 1];
        const Vec3 to = offsets_[index];
        // The target is used exactly at the end of a segment, so rounding in the interpolation
        // cannot leave a residue when the last offset is zero.
        Vec3 offset = eased == 1 ? to : from + (to - from) * eased;
        // Only the offset is rounded, so the shown value keeps any fractional part of the start
        // value.
        if (snapping_) {
            offset.x = std::round(offset.x);
            offset.y = std::round(offset.y);
        }
        return offset;
    }

    Getter<Vec3> get_;
    Setter<Vec3> set_;
    std::vector<Vec3> offsets_;
    std::vector<float> segmentEnds_;  // as fractions of the duration, the last one exactly 1
    bool snapping_;
    Vec3 start_;
};

// Follows a curve through the start value and the waypoints. The waypoints stay as given, and the
// real points are worked out from them at startup.
class PathTweener final : public Tweener {
public:
    PathTweener(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints, float duration,
                int resolution)
        : Tweener(duration),
          get_(std::move(get)),
          set_(std::move(set)),
          waypoints_(std::move(waypoints)),
          resolution_(resolution) {}

private:
    void startup() override {
        start_ = get_();
        points_.clear();
        points_.push_back(start_);
        // Relative waypoints are all measured from the start value, not from the waypoint before.
        for (const Vec3& waypoint : waypoints_) points_.push_back(relative_ ? start_ + waypoint : waypoint);
        // Without waypoints this is the start value itself, so `end_` is defined either way.
        end_ = points_.back();
        path_.rebuild(points_, resolution_);
    }

    void show(float fraction, float increments) override {
        const float eased = evaluateEase(ease_, fraction);
        // The ends bypass the curve, so they are hit exactly. An ease that goes below 0 or above 1
        // is held at that end rather than leaving the path.
        Vec3 point = eased >= 1 ? end_ : eased <= 0 ? start_ : path_.pointAt(eased);
        // Each increment shifts the whole curve by the distance from start to end, so an
        // Incremental loop begins where the previous one finished.
        if (increments != 0) point = point + (end_ - start_) * increments;
        set_(point);
    }

    Getter<Vec3> get_;
    Setter<Vec3> set_;
    std::vector<Vec3> waypoints_;
    int resolution_;
    Vec3 start_;
    Vec3 end_;
    std::vector<Vec3> points_;  // the path's points, kept for the next start
    CatmullRomPath path_;
};

// Built from the raw 32-bit output rather than a std distribution, whose results differ
// between standard libraries: the same seed gives the same shake on every platform.
float randomBetween(std::mt19937& random, float low, float high) {
    // Keeps the top 24 bits, which a float can hold exactly. Dividing by 2^24 then gives a
    // fraction from 0 up to, but not including, 1.
    const auto bits24 = static_cast<std::uint32_t>(random() >> 8);
    return low + (high - low) * (static_cast<float>(bits24) / 16777216.f);
}

// Both effects use as many segments as swings fit in the duration, at least two.
int segmentCountFor(int vibrato, float duration) {
    // The product is cut to a whole number: 10 swings per second over 0.5 seconds give 5, while
    // over 0.05 they give 0, raised to 2. Two leaves room for one real offset before the final
    // zero.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Segment i lasts in proportion to (i + 1) when growing, else all last the same.
std::vector<float> segmentEnds(int count, bool growing) {
    // Running sums are divided by their total to give fractions: 3 growing segments sum to 1, 3, 6
    // and end at 1/6, 1/2 and 1. `count` must be at least 1, which segmentCountFor() ensures.
    std::vector<float> ends(static_cast<std::size_t>(count));
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += growing ? static_cast<float>(i + 1) : 1.f;
        ends[static_cast<std::size_t>(i)] = sum;
    }
    for (float& end : ends) end /= sum;
    // Set outright so the last end is exactly 1 whatever the division gives.
    ends.back() = 1;
    return ends;
}

// Swings alternate between the punch direction and its opposite while the strength falls evenly.
// For a punch of length 4, 4 segments and elasticity 0.5, the signed lengths are 4, -1.5, 2 and 0.
std::vector<Vec3> punchOffsets(Vec3 punch, int count, float elasticity) {
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    const float decay = punch.length() / static_cast<float>(count);
    float strength = punch.length();
    std::vector<Vec3> offsets(static_cast<std::size_t>(count));  // the last stays zero
    for (int i = 0; i < count - 1; ++i) {
        Vec3& offset = offsets[static_cast<std::size_t>(i)];
        if (i == 0) {
            offset = punch;
        } else if (i % 2 == 1) {
            // Elasticity scales only these backward swings; the forward ones keep the full
            // remaining strength.
            offset = -punch.clampedTo(strength * elasticity);
        } else {
            offset = punch.clampedTo(strength);
        }
        strength -= decay;
    }
    return offsets;
}

// Draws one starting angle and then one turn for each further jolt, `count - 1` numbers in all, so
// the segment count affects what later shakes get from the same generator.
std::vector<Vec3> shakeOffsets(const ShakeSettings& settings, int count, std::mt19937& random) {
    float magnitude = settings.strength.x;
    const float decay = magnitude / static_cast<float>(count);
    // The first direction can be anywhere on the circle; later ones depend on it.
    float angle = randomBetween(random, 0, 360);
    std::vector<Vec3> offsets(static_cast<std::size_t>(count));  // the last stays zero
    for (int i = 0; i < count - 1; ++i) {
        // Each jolt heads roughly back the way the previous one came.
        if (i > 0) angle = angle - 180 + randomBetween(random, -settings.randomness, settings.randomness);
        const float radians = angle * std::numbers::pi_v<float> / 180;
        offsets[static_cast<std::size_t>(i)] = {magnitude * std::cos(radians), magnitude * std::sin(radians),
                                                0};
        // With a strength of 6 and 3 segments, the jolts measure 6 and 4 before the closing zero.
        // Without fading they all keep the full strength.
        if (settings.fadeOut) magnitude -= decay;
    }
    return offsets;
}

}  // namespace

std::shared_ptr<Tween> makeValueTween(Getter<float> get, Setter<float> set, float end, float duration) {
    return std::make_shared<ValueTweener<float>>(std::move(get), std::move(set), end, duration);
}

std::shared_ptr<Tween> makeValueTween(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration) {
    return std::make_shared<ValueTweener<Vec3>>(std::move(get), std::move(set), end, duration);
}

std::shared_ptr<Tween> makeValueTween(Getter<Color> get, Setter<Color> set, Color end, float duration) {
    return std::make_shared<ValueTweener<Color>>(std::move(get), std::move(set), end, duration);
}

std::shared_ptr<Tween> makePunchTween(Getter<Vec3> get, Setter<Vec3> set, const PunchSettings& settings) {
    // The same count goes to the offsets and the segment ends, which keeps the two arrays in step.
    const int count = segmentCountFor(settings.vibrato, settings.duration);
    return std::make_shared<OffsetChainTweener>(std::move(get), std::move(set),
                                                punchOffsets(settings.punch, count, settings.elasticity),
                                                segmentEnds(count, true), settings.duration, false);
}

std::shared_ptr<Tween> makeShakeTween(Getter<Vec3> get, Setter<Vec3> set, const ShakeSettings& settings,
                                      std::mt19937& random) {
    const int count = segmentCountFor(settings.vibrato, settings.duration);
    // The offsets are fixed in the tween from here on, so its loops and restarts repeat the same
    // shake. Segments lengthen only when fading, so weaker jolts also become slower.
    return std::make_shared<OffsetChainTweener>(
        std::move(get), std::move(set), shakeOffsets(settings, count, random),
        segmentEnds(count, settings.fadeOut), settings.duration, settings.snapping);
}

std::shared_ptr<Tween> makePathTween(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints,
                                     float duration, int resolution) {
    return std::make_shared<PathTweener>(std::move(get), std::move(set), std::move(waypoints), duration,
                                         resolution);
}

}  // namespace eng
