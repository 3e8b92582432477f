#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace eng {

Sequence::Sequence() : Tween(0) {
    ease_ = Ease::Linear;
}

Sequence::~Sequence() {
    for (Item& item : items_)
        if (item.tween) item.tween->detachFromParent();
}

bool Sequence::insert(float atTime, const std::shared_ptr<Tween>& tween) {
    if (!canAccept(tween.get())) return false;
    const float start = std::max(atTime, 0.f) + tween->delay_;
    tween->adoptAsChild(this);
    const float end = start + tween->fullDuration();
    lastInsertTime_ = start;
    duration_ = std::max(duration_, end);
    items_.push_back({start, end, tween, nullptr});
    return true;
}

bool Sequence::append(const std::shared_ptr<Tween>& tween) {
    return insert(duration_, tween);
}

bool Sequence::join(const std::shared_ptr<Tween>& tween) {
    return insert(lastInsertTime_, tween);
}

bool Sequence::prepend(const std::shared_ptr<Tween>& tween) {
    if (!canAccept(tween.get())) return false;
    const int loops = tween->loops_ < 0 ? 1 : tween->loops_;
    shiftItems(tween->delay_ + tween->duration_ * static_cast<float>(loops));
    return insert(0, tween);
}

void Sequence::appendInterval(float seconds) {
    if (isOpen()) {
        duration_ += std::max(seconds, 0.f);
    } else {
        refuse("cannot add an interval");
    }
}

void Sequence::prependInterval(float seconds) {
    if (isOpen()) {
        shiftItems(std::max(seconds, 0.f));
    } else {
        refuse("cannot add an interval");
    }
}

void Sequence::appendCallback(TweenCallback fn) {
    insertCallback(duration_, std::move(fn));
}

void Sequence::insertCallback(float atTime, TweenCallback fn) {
    if (!isOpen()) {
        refuse("cannot add a callback");
        return;
    }
    const float at = std::max(atTime, 0.f);
    items_.push_back({at, at, nullptr, std::move(fn)});
    duration_ = std::max(duration_, at);
}

void Sequence::killNested(std::uint64_t target, bool complete) {
    // By index: an onKill may add to a sequence that has not started yet.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const std::shared_ptr<Tween> child = items_[i].tween;
        if (!child || !child->isActive()) continue;
        if (child->target() == target) {
            child->kill(complete);
        } else {
            child->killNested(target, complete);
        }
    }
}

void Sequence::startup() {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
    if (!relative_) return;
    for (Item& item : items_)
        if (item.tween && !item.tween->started_) item.tween->relative_ = true;
}

void Sequence::applyAt(int loop, float position, Mode mode) {
    if (loop != pass_) enterPass(loop);
    sweep(playhead_, playheadAt(loop, position), mode);
}

void Sequence::rewind(bool applyStart) {
    pass_ = 0;
    for (std::size_t i = items_.size(); i-- > 0;) {
        const std::shared_ptr<Tween>& child = items_[i].tween;
        if (child && child->isActive()) child->resetTimeline(applyStart);
    }
    playhead_ = 0;
    fresh_ = true;
}

void Sequence::onKilled() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const std::shared_ptr<Tween> child = items_[i].tween;
        if (child && child->isActive()) child->markKilled();
    }
}

bool Sequence::isOpen() const {
    return isActive() && !locked_;
}

bool Sequence::canAccept(const Tween* tween) const {
    if (!isOpen()) return refuse("cannot add a tween once the sequence started or is nested");
    if (!tween || !tween->isActive()) return refuse("cannot add a killed tween");
    if (tween == this) return refuse("cannot add a sequence to itself");
    if (tween->parent_) return refuse("the tween is already in a sequence");
    if (tween->locked_) return refuse("cannot add a tween that has already started");
    return true;
}

bool Sequence::refuse(const char* why) const {
    if (log_) log_->error(std::string("tween sequence: ") + why);
    return false;
}

void Sequence::shiftItems(float by) {
    for (Item& item : items_) {
        item.start += by;
        item.end += by;
    }
    lastInsertTime_ += by;
    duration_ += by;
}

void Sequence::enterPass(int loop) {
    const bool forward = loop > pass_;
    pass_ = loop;
    if (loopType_ == LoopType::Yoyo) {
        // The playhead turns around where it is; what it just reached stays reached.
        fresh_ = false;
        return;
    }
    if (forward) {
        // Restart puts everything back where it began; Incremental leaves it where it ended,
        // which is where the next loop's values start.
        const bool restart = loopType_ == LoopType::Restart;
        for (std::size_t i = items_.size(); i-- > 0;) {
            const std::shared_ptr<Tween>& child = items_[i].tween;
            if (child && child->isActive()) child->resetTimeline(restart);
        }
        playhead_ = 0;
        fresh_ = true;
    } else {
        // Stepping back into the previous loop from its end: show what that loop left, and
        // let what sits at its end be reached on the way back.
        for (Item& item : items_)
            if (item.tween && item.tween->isActive())
                item.tween->seekFromParent(item.tween->fullDuration(), Mode::Silent);
        playhead_ = duration_;
        fresh_ = true;
    }
}

// A Yoyo pass mirrors the eased playhead, so the way back is the way out reversed in space.
float Sequence::playheadAt(int loop, float position) const {
    if (duration_ <= 0) return 0;
    const float eased =
        ease_ == Ease::Linear ? position : duration_ * evaluateEase(ease_, position / duration_);
    return isInverseLoop(loop) ? duration_ - eased : eased;
}

void Sequence::sweep(float from, float to, Mode mode) {
    const unsigned v = version();
    bool finished = true;
    if (to > from || (to == from && fresh_)) {
        finished = sweepForward(from, to, mode, v);
    } else if (to < from) {
        finished = sweepBackward(from, to, mode, v);
    }
    if (!finished) return;  // a callback killed, restarted or completed the sequence
    playhead_ = to;
    fresh_ = false;
}

// Callbacks fire in time order, and each one sees the tweens as they are at its own time: the
// tweens are brought up to a callback before it runs, then on to the next one.
bool Sequence::sweepForward(float from, float to, Mode mode, unsigned v) {
    const SweepStart origin{from, fresh_};
    float cursor = from;
    std::size_t seen = 0;  // tweens before this index were moved already in this sweep
    if (mode == Mode::Play) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            if (item.start > to) break;
            if (item.tween || !item.callback || !origin.reachesForward(item.start)) continue;
            // Tweens added after the callback at the same time come after it.
            if (!moveTweensForward(origin, cursor, item.start, seen, i, mode, v)) return false;
            cursor = item.start;
            seen = i;
            item.callback();
            if (version() != v) return false;
        }
    }
    return moveTweensForward(origin, cursor, to, seen, items_.size(), mode, v);
}

bool Sequence::sweepBackward(float from, float to, Mode mode, unsigned v) {
    const SweepStart origin{from, fresh_};
    float cursor = from;
    bool resumed = false;
    if (mode == Mode::Play) {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            const Item& item = *it;
            if (item.tween || !item.callback || item.start < to || !origin.reachesBackward(item.start))
                continue;
            if (!moveTweensBackward(origin, cursor, item.start, resumed, mode, v)) return false;
            cursor = item.start;
            resumed = true;
            item.callback();
            if (version() != v) return false;
        }
    }
    return moveTweensBackward(origin, cursor, to, resumed, mode, v);
}

// Items are sorted by start, so tweens are met in time order; a tween the playhead passed
// completely is sent to its end, so a later tween on the same value captures that end.
bool Sequence::moveTweensForward(const SweepStart& origin, float from, float to, std::size_t seen,
                                 std::size_t limit, Mode mode, unsigned v) {
    for (std::size_t i = 0; i < limit; ++i) {
        const Item& item = items_[i];
        if (item.start > to) break;
        if (!item.tween || !item.tween->isActive()) continue;
        Tween& child = *item.tween;
        if (i < seen) {
            if (item.end <= from || to <= from) continue;  // finished, or nothing to move
        } else {
            if (!origin.reachesForward(item.end)) continue;  // it ended before this sweep
            // Coming in from before its start: what sits at its start is reached again.
            if (origin.reachesForward(item.start)) child.enterAtBoundary();
        }
        child.seekFromParent(to >= item.end ? child.fullDuration() : std::max(to - item.start, 0.f), mode);
        if (version() != v) return false;
    }
    return true;
}

bool Sequence::moveTweensBackward(const SweepStart& origin, float from, float to, bool resumed, Mode mode,
                                  unsigned v) {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const Item& item = *it;
        if (!item.tween || item.end < to || !origin.reachesBackward(item.start)) continue;
        Tween& child = *item.tween;
        if (!child.isActive() || !child.started_) continue;  // never reached: nothing to undo
        const bool seen = resumed && item.end >= from;
        if (seen) {
            if (item.start >= from || to >= from) continue;  // back at its start, or nothing to move
        } else if (origin.reachesBackward(item.end)) {
            child.enterAtBoundary();  // coming in from after its end
        }
        child.seekFromParent(std::clamp(to - item.start, 0.f, child.fullDuration()), mode);
        if (version() != v) return false;
    }
    return true;
}

}  // namespace eng
