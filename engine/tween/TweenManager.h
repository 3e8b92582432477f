// Creates and updates the game's tweens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class Log;
class Tween;

/// Owns every tween that is not inside a sequence and advances them each frame.
///
/// A tween made during update() starts on the next update(). Callbacks may make, kill or
/// restart tweens, the running one included; killed tweens are only dropped between updates,
/// so nothing is destroyed while it runs. Destroying the manager kills its tweens silently.
class TweenManager {
public:
    /// `log` (optional) receives misuse reports, such as adding to a started sequence.
    explicit TweenManager(Log* log = nullptr);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Moves a value to `end` over `duration` seconds (default ease OutQuad). The start value is
    /// read when the tween starts: after its delay, or when a sequence's playhead reaches it.
    TweenHandle to(Getter<float> get, Setter<float> set, float end, float duration);
    TweenHandle to(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration);
    TweenHandle to(Getter<Color> get, Setter<Color> set, Color end, float duration);

    /// Springs out by `punch` and back with `vibrato` swings per second, each smaller, ending
    /// where it started. `elasticity` (0..1) is how far the swings go past the start: 0 never.
    TweenHandle punch(Getter<Vec3> get, Setter<Vec3> set, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);

    /// Shakes in the XY plane (z untouched) by `strength.x`, `vibrato` jolts per second, each
    /// turning back from the previous one by 180 +/- `randomness` degrees. `fadeOut` shrinks
    /// the jolts to nothing; `snapping` keeps the offsets whole units. Ends where it started.
    TweenHandle shake(Getter<Vec3> get, Setter<Vec3> set, float duration, Vec3 strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);

    /// Moves along a Catmull-Rom curve from the current value through each waypoint, at
    /// constant speed (the ease shapes the speed over the whole path), ending on the last one.
    /// `resolution` is the number of samples per segment used to measure the curve.
    TweenHandle path(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints, float duration,
                     int resolution = 10);

    /// An empty sequence (default ease Linear) to fill with append(), join(), insert()...
    SequenceHandle sequence();

    /// Advances every playing tween by `dt` seconds.
    void update(float dt);
    /// Kills every tween tagged with `target`, including tweens inside sequences (the scene
    /// calls it when an object goes away, so no tween touches it afterwards).
    void killTarget(std::uint64_t target, bool complete = false);
    void killAll(bool complete = false);
    /// Live tweens outside sequences (a sequence counts as one).
    std::size_t activeCount() const;

    /// Reseeds the random source of shakes, for repeatable runs.
    void setSeed(std::uint32_t seed) { random_.seed(seed); }

private:
    TweenHandle adopt(std::shared_ptr<Tween> tween);
    void beginBatch() { ++batchDepth_; }
    void endBatch();
    void dropDeadTweens();

    Log* log_;
    std::mt19937 random_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    // Made while tweens_ is being walked; they join it once the walk is over.
    std::vector<std::shared_ptr<Tween>> pending_;
    int batchDepth_ = 0;
};

}  // namespace eng
