// The timeline shared by every tween (tweeners and sequences): delay, loops, callbacks and
// control. Game code never sees this class; it uses TweenHandle / SequenceHandle.
#pragma once

#include <cstdint>
#include <limits>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace eng {

class Log;
class Sequence;

/// A callback that may be replaced, even from inside its own call, without being destroyed
/// while it runs.
class CallbackSlot {
public:
    void set(TweenCallback fn);
    void call();

private:
    TweenCallback fn_;
    TweenCallback next_;
    int running_ = 0;
    bool hasNext_ = false;
};

/// A tween's timeline: `duration` per loop, played `loops` times after `delay`. Subclasses say
/// what a point of the timeline means (a value for tweeners, a playhead for sequences).
///
/// Time is kept as (completed loops, position in the current loop), so infinite loops do not
/// lose precision. Every callback may kill, restart or complete any tween, this one included:
/// each entry point bumps a version number, and a run stops as soon as it sees it changed.
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Settings below are ignored once the tween has started or was put in a sequence.
    void setDelay(float seconds);
    void setLoops(int count, LoopType type);
    void setRelative(bool relative);

    void setEase(Ease ease) { ease_ = ease; }
    void setTarget(std::uint64_t target) { target_ = target; }
    void setAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void setOnStart(TweenCallback fn) { onStart_.set(std::move(fn)); }
    void setOnStepComplete(TweenCallback fn) { onStepComplete_.set(std::move(fn)); }
    void setOnComplete(TweenCallback fn) { onComplete_.set(std::move(fn)); }
    void setOnUpdate(TweenCallback fn) { onUpdate_.set(std::move(fn)); }
    void setOnKill(TweenCallback fn) { onKill_.set(std::move(fn)); }

    /// Controls; pause/play/restart/complete do nothing on a tween inside a sequence.
    void pause();
    void play();
    void restart();
    void complete();
    void kill(bool complete);

    bool isActive() const { return active_; }
    bool isPlaying() const;
    bool isNested() const { return parent_ != nullptr; }
    /// Time played, delay excluded, all loops included.
    float elapsed() const;
    int completedLoops() const { return loop_; }
    float duration() const { return duration_; }
    float fullDuration() const {
        return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
    }
    std::uint64_t target() const { return target_; }

    /// Advances a playing top-level tween by `dt` seconds (the manager calls it).
    void update(float dt);
    /// Kills the tweens inside this one that have `target` (sequences override it).
    virtual void killNested(std::uint64_t target, bool complete);
    void setLog(Log* log) { log_ = log; }

protected:
    /// Play fires every callback, Seek (used to complete) only onComplete, Silent none.
    enum class Mode { Play, Seek, Silent };

    explicit Tween(float duration);

    /// Captures the start values; runs once, when the timeline is first reached.
    virtual void startup() = 0;
    /// Shows the timeline at `position` of loop `loop` (0-based).
    virtual void applyAt(int loop, float position, Mode mode) = 0;
    /// Puts what the tween drives back to the start of its first loop.
    virtual void rewind(bool applyStart) = 0;
    /// Called once when the tween is killed, after its onKill.
    virtual void onKilled() {}
    /// A parent's playhead comes in from outside this tween's span: what sits at the boundary
    /// it comes through counts as reached again.
    virtual void enterAtBoundary() {}

    bool isInverseLoop(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    bool started() const { return started_; }
    unsigned version() const { return version_; }

    float duration_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool relative_ = false;
    Log* log_ = nullptr;
    Sequence* parent_ = nullptr;
    bool locked_ = false;

private:
    friend class Sequence;

    bool ensureStarted(Mode mode, unsigned version);
    void advance(float dt);
    void runForward(int toLoop, float toPosition, Mode mode);
    void runBackward(int toLoop, float toPosition, Mode mode);
    void finish(Mode mode, unsigned version);
    bool fire(CallbackSlot& slot, unsigned version);
    void markKilled();

    // Used by the parent sequence.
    void seekFromParent(float time, Mode mode);
    void resetTimeline(bool applyStart);
    void adoptAsChild(Sequence* parent);
    void detachFromParent();

    float delay_ = 0;
    float delayElapsed_ = 0;
    bool delayDone_ = false;
    std::uint64_t target_ = 0;
    bool autoKill_ = true;

    int loop_ = 0;
    float position_ = 0;
    bool complete_ = false;
    bool started_ = false;
    bool playedOnce_ = false;
    bool playing_ = true;
    bool active_ = true;
    unsigned version_ = 0;

    CallbackSlot onStart_;
    CallbackSlot onStepComplete_;
    CallbackSlot onComplete_;
    CallbackSlot onUpdate_;
    CallbackSlot onKill_;
};

}  // namespace eng
