/*
 * Runs the life of a tween: delay, start, loops, completion and kill. A root tween is moved by
 * update() and a nested one by its parent through seekFromParent(); both end in runForward() or
 * runBackward(), which call applyAt() for the actual values. Callbacks may restart, complete or
 * kill the tween in mid-run, so entry points raise version_ and the code after a callback stops
 * once that number has changed. Settings are frozen by locked_ from the first update or when a
 * sequence adopts the tween.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/Sequence.h"

namespace eng {

// A callback may replace itself; the new function waits in next_ so the one still executing is not
// destroyed under its own feet.
void CallbackSlot::set(TweenCallback fn) {
    if (running_ > 0) {
        next_ = std::move(fn);
        hasNext_ = true;
        return;
    }
    fn_ = std::move(fn);
}

void CallbackSlot::call() {
    if (!fn_) return;
    ++running_;
    fn_();
    --running_;
    // running_ counts nested calls, so the swap waits for the outermost one to return.
    if (running_ == 0 && hasNext_) {
        fn_ = std::move(next_);
        next_ = nullptr;
        hasNext_ = false;
    }
}

Tween::Tween(float duration) : duration_(duration > 0 ? duration : 0) {}

void Tween::setDelay(float seconds) {
    if (!locked_) delay_ = seconds > 0 ? seconds : 0;
}

void Tween::setLoops(int count, LoopType type) {
    if (locked_) return;
    // A negative count means endless and is stored as -1; 0 becomes one loop.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
}

void Tween::setRelative(bool relative) {
    if (!locked_) relative_ = relative;
}

void Tween::pause() {
    if (active_ && !parent_) playing_ = false;
}

void Tween::play() {
    if (active_ && !parent_ && !complete_) playing_ = true;
}

void Tween::restart() {
    if (!active_ || parent_) return;
    resetTimeline(true);
    delayElapsed_ = 0;
    delayDone_ = false;
    playing_ = true;
}

void Tween::complete() {
    // An endless tween has no end to jump to, so the call is ignored.
    if (!active_ || parent_ || complete_ || loops_ < 0) return;
    const unsigned v = ++version_;
    locked_ = true;
    delayElapsed_ = delay_;
    delayDone_ = true;
    if (!ensureStarted(Mode::Seek, v)) return;
    runForward(loops_, 0, Mode::Seek);
}

void Tween::kill(bool completeFirst) {
    if (!active_) return;
    if (completeFirst && loops_ >= 0) {
        // complete() refuses a nested tween, so that one is sought to its end instead.
        if (parent_) {
            seekFromParent(fullDuration(), Mode::Seek);
        } else {
            complete();
        }
        if (!active_) return;  // completing it auto-killed it
    }
    markKilled();
}

bool Tween::isPlaying() const {
    if (!active_ || complete_) return false;
    if (parent_) return parent_->isPlaying();
    return playing_;
}

float Tween::elapsed() const {
    const int loops = complete_ ? loops_ : loop_;
    return static_cast<float>(loops) * duration_ + (complete_ ? 0 : position_);
}

void Tween::update(float dt) {
    if (!active_ || parent_ || !playing_ || complete_) return;
    const unsigned v = ++version_;
    locked_ = true;
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        // Time beyond the delay goes into the first loop: delay 0.5 with 0.4 elapsed and dt 0.2
        // leaves 0.1 to play.
        dt = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
        delayDone_ = true;
    }
    if (!ensureStarted(Mode::Play, v)) return;
    advance(dt);
}

void Tween::killNested(std::uint64_t, bool) {}

bool Tween::ensureStarted(Mode mode, unsigned v) {
    if (!started_) {
        started_ = true;
        locked_ = true;
        startup();
        if (version_ != v) return false;
    }
    // Separate from started_, because a seek can start the tween without firing onStart_; the
    // first Play afterwards still fires it.
    if (!playedOnce_ && mode == Mode::Play) {
        playedOnce_ = true;
        return fire(onStart_, v);
    }
    return true;
}

void Tween::advance(float dt) {
    if (duration_ <= 0) {
        // An instant tween finishes all its loops at once (an infinite one, one loop per update).
        runForward(loops_ < 0 ? loop_ + 1 : loops_, 0, Mode::Play);
        return;
    }
    int toLoop = loop_;
    float toPosition = position_ + dt;
    // With duration 1, three loops, position 0.75 in loop 0 and dt 1.5, this ends in loop 2 at
    // 0.25.
    while (toPosition >= duration_ && (loops_ < 0 || toLoop < loops_)) {
        toPosition -= duration_;
        ++toLoop;
    }
    if (loops_ >= 0 && toLoop >= loops_) {
        toLoop = loops_;
        toPosition = 0;
    }
    runForward(toLoop, toPosition, Mode::Play);
}

// Every loop boundary on the way is visited, so each loop shows its end value and fires its
// callbacks in order before the next one begins.
void Tween::runForward(int toLoop, float toPosition, Mode mode) {
    const unsigned v = version_;
    while (loop_ < toLoop) {
        applyAt(loop_, duration_, mode);
        if (version_ != v) return;
        ++loop_;
        position_ = 0;
        if (loops_ >= 0 && loop_ >= loops_) {
            finish(mode, v);
            return;
        }
        if (mode == Mode::Play && !fire(onStepComplete_, v)) return;
    }
    position_ = toPosition;
    applyAt(loop_, position_, mode);
    if (version_ != v) return;
    if (mode == Mode::Play) fire(onUpdate_, v);
}

// Only a parent sequence moves a tween backwards (a Yoyo pass); loop callbacks stay quiet then.
void Tween::runBackward(int toLoop, float toPosition, Mode mode) {
    const unsigned v = version_;
    // A finished tween has loop_ equal to loops_, one past the last loop, so it first steps back
    // to the end of that loop.
    if (complete_) {
        complete_ = false;
        loop_ = loops_ - 1;
        position_ = duration_;
    }
    while (loop_ > toLoop) {
        applyAt(loop_, 0, mode);
        if (version_ != v) return;
        --loop_;
        position_ = duration_;
    }
    position_ = toPosition;
    applyAt(loop_, position_, mode);
    if (version_ != v) return;
    if (mode == Mode::Play) fire(onUpdate_, v);
}

void Tween::finish(Mode mode, unsigned v) {
    // Set before the callbacks, so a restart() made from one of them is not overwritten.
    complete_ = true;
    playing_ = false;
    if (mode == Mode::Play && (!fire(onUpdate_, v) || !fire(onStepComplete_, v))) return;
    if (mode != Mode::Silent && !fire(onComplete_, v)) return;
    if (autoKill_ && !parent_) markKilled();
}

// False means the callback changed the tween's run, and the caller must return without touching
// its state.
bool Tween::fire(CallbackSlot& slot, unsigned v) {
    slot.call();
    return version_ == v;
}

void Tween::markKilled() {
    // Cleared before onKill_ runs, so a kill() from inside it returns at once.
    active_ = false;
    playing_ = false;
    ++version_;
    onKill_.call();
    onKilled();
}

void Tween::seekFromParent(float time, Mode mode) {
    if (!active_) return;
    const unsigned v = ++version_;
    if (!ensureStarted(mode, v)) return;
    if (time >= fullDuration()) {
        if (!complete_) runForward(loops_, 0, mode);
        return;
    }
    // Here duration_ > 0, since time < fullDuration().
    time = std::max(time, 0.f);
    // With duration 2 and three loops, time 5 gives loop 2 at position 1. The limit guards against
    // rounding up to a loop that does not exist.
    const int toLoop = std::min(static_cast<int>(time / duration_), loops_ - 1);
    const float toPosition = std::clamp(time - static_cast<float>(toLoop) * duration_, 0.f, duration_);
    const bool backwards = complete_ || toLoop < loop_ || (toLoop == loop_ && toPosition < position_);
    if (backwards) {
        runBackward(toLoop, toPosition, mode);
    } else {
        runForward(toLoop, toPosition, mode);
    }
}

void Tween::resetTimeline(bool applyStart) {
    ++version_;
    // Runs before the fields below are cleared, so rewind() still finds the old loop and position.
    rewind(applyStart);
    loop_ = 0;
    position_ = 0;
    complete_ = false;
}

void Tween::adoptAsChild(Sequence* parent) {
    parent_ = parent;
    locked_ = true;
    autoKill_ = false;
    // Sequence::insert has already added the delay to the start time, so keeping it would count it
    // twice. It asks for fullDuration() only after this call, when an endless loop count has
    // become 1.
    delay_ = 0;
    delayElapsed_ = 0;
    delayDone_ = true;
    if (loops_ < 0) loops_ = 1;  // a sequence needs a finite length for what it holds
}

// Called as the parent sequence is destroyed; it drops the pointer and ends the tween without
// firing onKill_.
void Tween::detachFromParent() {
    parent_ = nullptr;
    active_ = false;
    playing_ = false;
    ++version_;
}

}  // namespace eng
