// A sequence: a timeline of tweens, intervals and callbacks that plays as one tween.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

/// Tweens placed on a timeline of their own; the sequence owns them and drives them with its
/// playhead. A nested tween captures its start value when the playhead first reaches it and
/// keeps that capture for every later loop. Items can only be added before the sequence starts.
class Sequence final : public Tween {
public:
    Sequence();
    ~Sequence() override;

    /// Puts `tween` at `atTime` plus the tween's own delay. Refused (logged, false) once this
    /// sequence started or is nested, and for a dead, started or already nested tween.
    bool insert(float atTime, const std::shared_ptr<Tween>& tween);
    /// Puts `tween` at the current end of the sequence.
    bool append(const std::shared_ptr<Tween>& tween);
    /// Puts `tween` where the last added tween starts, so the two play together.
    bool join(const std::shared_ptr<Tween>& tween);
    /// Moves everything later by the tween's length and puts it at the beginning.
    bool prepend(const std::shared_ptr<Tween>& tween);
    void appendInterval(float seconds);
    void prependInterval(float seconds);
    void appendCallback(TweenCallback fn);
    /// `fn` runs once each time the playhead reaches or passes `atTime`.
    void insertCallback(float atTime, TweenCallback fn);

    void killNested(std::uint64_t target, bool complete) override;

    /// The loop the playhead is in; tweens inside an Incremental sequence offset by it.
    int pass() const { return pass_; }
    LoopType loopType() const { return loopType_; }

protected:
    void startup() override;
    void applyAt(int loop, float position, Mode mode) override;
    void rewind(bool applyStart) override;
    void onKilled() override;
    void enterAtBoundary() override { fresh_ = true; }

private:
    /// A tween over [start, end], or a callback at start == end.
    struct Item {
        float start = 0;
        float end = 0;
        std::shared_ptr<Tween> tween;
        TweenCallback callback;
    };

    /// Where a sweep of the playhead began; an item at exactly `from` counts as reached only
    /// when the playhead had not run there yet (`fresh`).
    struct SweepStart {
        float from;
        bool fresh;
        bool reachesForward(float time) const { return time > from || (fresh && time >= from); }
        bool reachesBackward(float time) const { return time < from || (fresh && time <= from); }
    };

    bool isOpen() const;
    bool canAccept(const Tween* tween) const;
    bool refuse(const char* why) const;
    void shiftItems(float by);
    void enterPass(int loop);
    float playheadAt(int loop, float position) const;
    void sweep(float from, float to, Mode mode);
    bool sweepForward(float from, float to, Mode mode, unsigned v);
    bool sweepBackward(float from, float to, Mode mode, unsigned v);
    bool moveTweensForward(const SweepStart& origin, float from, float to, std::size_t seen,
                           std::size_t limit, Mode mode, unsigned v);
    bool moveTweensBackward(const SweepStart& origin, float from, float to, bool resumed, Mode mode,
                            unsigned v);

    std::vector<Item> items_;
    float lastInsertTime_ = 0;
    float playhead_ = 0;
    int pass_ = 0;
    // True while the playhead sits at the start of a pass that has not run yet, so items at
    // exactly that time still count as reached.
    bool fresh_ = true;
};

}  // namespace eng
