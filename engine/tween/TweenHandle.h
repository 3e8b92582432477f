// Handles to tweens: what game code holds. A handle never keeps its tween alive and stays safe
// to use after the tween finished or was killed (calls do nothing, isActive() is false).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace eng {

class Tween;
class TweenManager;
class SequenceHandle;

/// Settings, callbacks and controls shared by tween and sequence handles. The setters return
/// the handle, so calls chain: `tweens.to(...).setEase(Ease::Linear).onComplete(...)`.
template <class Self>
class TweenControls {
public:
    /// Wait this long before starting (ignored once started).
    Self setDelay(float seconds) const;
    Self setEase(Ease ease) const;
    /// Play `count` times (-1 = forever); ignored once started.
    Self setLoops(int count, LoopType type = LoopType::Restart) const;
    /// Make the end value an offset from the start value (a sequence passes this on to its tweens).
    Self setRelative(bool relative = true) const;
    /// Tag the tween with the id of what it animates (0 = none), for TweenManager::killTarget().
    Self setTarget(std::uint64_t target) const;
    /// When true (the default), a finished tween is killed; keep it to restart it later.
    Self setAutoKill(bool autoKill) const;

    /// Runs the first time the tween starts, after its delay.
    Self onStart(TweenCallback fn) const;
    /// Runs at the end of each loop.
    Self onStepComplete(TweenCallback fn) const;
    /// Runs once all loops are done.
    Self onComplete(TweenCallback fn) const;
    /// Runs on each update that moves the tween.
    Self onUpdate(TweenCallback fn) const;
    /// Runs when the tween is killed, automatically or not.
    Self onKill(TweenCallback fn) const;

    // Controls do nothing on a tween inside a sequence (the sequence drives it), except kill().
    void pause() const;
    void play() const;
    /// Back to the captured start values, then plays again, delay included.
    void restart() const;
    /// Jumps to the end of all loops and fires onComplete (nested tweens land on their ends and
    /// complete too; a sequence's own callbacks on the way are skipped). Nothing for infinite loops.
    void complete() const;
    /// Removes the tween, firing onKill; with `complete`, does complete() first.
    void kill(bool complete = false) const;

    bool isActive() const;
    bool isPlaying() const;
    /// Seconds played, delay excluded, all loops included.
    float elapsed() const;
    int completedLoops() const;

protected:
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}
    ~TweenControls() = default;

    std::shared_ptr<Tween> lock() const { return tween_.lock(); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    std::weak_ptr<Tween> tween_;
};

/// A handle to a tweener or to a sequence, as accepted by sequences.
class TweenHandle : public TweenControls<TweenHandle> {
public:
    TweenHandle() = default;

private:
    friend class TweenManager;
    friend class SequenceHandle;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : TweenControls(std::move(tween)) {}
};

/// A handle to a sequence: builds its timeline. Items go in before the sequence starts.
class SequenceHandle : public TweenControls<SequenceHandle> {
public:
    SequenceHandle() = default;

    /// Adds `tween` at the end; the sequence owns and drives it from now on.
    SequenceHandle append(const TweenHandle& tween) const;
    /// Adds `tween` to start together with the last tween added.
    SequenceHandle join(const TweenHandle& tween) const;
    /// Adds `tween` at `atTime` seconds (plus its own delay).
    SequenceHandle insert(float atTime, const TweenHandle& tween) const;
    /// Adds `tween` at the beginning, moving everything else later.
    SequenceHandle prepend(const TweenHandle& tween) const;
    SequenceHandle appendInterval(float seconds) const;
    SequenceHandle prependInterval(float seconds) const;
    /// `fn` runs when the playhead reaches the current end.
    SequenceHandle appendCallback(TweenCallback fn) const;
    /// `fn` runs when the playhead reaches or passes `atTime`.
    SequenceHandle insertCallback(float atTime, TweenCallback fn) const;

    /// This sequence as a plain tween handle, e.g. to nest it in another sequence.
    operator TweenHandle() const { return TweenHandle(tween_); }

private:
    friend class TweenManager;
    explicit SequenceHandle(std::weak_ptr<Tween> sequence) : TweenControls(std::move(sequence)) {}
};

extern template class TweenControls<TweenHandle>;
extern template class TweenControls<SequenceHandle>;

}  // namespace eng
