/*
 * Creates tweens, keeps the list that owns them, and walks that list to advance or kill them.
 * Walks run inside a batch, counted by `batchDepth_`; while one is open, new tweens go to
 * `pending_` and dead ones keep their place. When the outermost batch closes, dead and nested
 * tweens are dropped and the pending ones join the main list. This lets callbacks create and kill
 * tweens without disturbing the walk that called them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweeners.h"

namespace eng {
namespace {

// A nested tween counts as gone here because its sequence now owns it: dropping it from the list
// only gives up the manager's reference.
bool isGone(const std::shared_ptr<Tween>& tween) {
    return !tween->isActive() || tween->isNested();
}

}  // namespace

TweenManager::TweenManager(Log* log) : log_(log) {}

TweenManager::~TweenManager() = default;

TweenHandle TweenManager::to(Getter<float> get, Setter<float> set, float end, float duration) {
    return adopt(makeValueTween(std::move(get), std::move(set), end, duration));
}

TweenHandle TweenManager::to(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration) {
    return adopt(makeValueTween(std::move(get), std::move(set), end, duration));
}

TweenHandle TweenManager::to(Getter<Color> get, Setter<Color> set, Color end, float duration) {
    return adopt(makeValueTween(std::move(get), std::move(set), end, duration));
}

TweenHandle TweenManager::punch(Getter<Vec3> get, Setter<Vec3> set, Vec3 punch, float duration, int vibrato,
                                float elasticity) {
    return adopt(makePunchTween(std::move(get), std::move(set), {punch, duration, vibrato, elasticity}));
}

TweenHandle TweenManager::shake(Getter<Vec3> get, Setter<Vec3> set, float duration, Vec3 strength,
                                int vibrato, float randomness, bool snapping, bool fadeOut) {
    const ShakeSettings settings{duration, strength, vibrato, randomness, snapping, fadeOut};
    // `random_` is drawn from right now, not when the shake starts, so with a fixed seed the order
    // in which shakes are created decides their shapes.
    return adopt(makeShakeTween(std::move(get), std::move(set), settings, random_));
}

TweenHandle TweenManager::path(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints,
                               float duration, int resolution) {
    return adopt(makePathTween(std::move(get), std::move(set), std::move(waypoints), duration, resolution));
}

SequenceHandle TweenManager::sequence() {
    auto sequence = std::make_shared<Sequence>();
    sequence->setLog(log_);
    (batchDepth_ > 0 ? pending_ : tweens_).push_back(sequence);
    return SequenceHandle(sequence);
}

void TweenManager::update(float dt) {
    // A nested walk would advance tweens a second time within the same frame.
    if (batchDepth_ > 0) {
        if (log_) log_->error("tweens: update() called from inside a tween callback, ignored");
        return;
    }
    // Written as a negation because comparisons with NaN are false, so `dt <= 0` would let NaN
    // through. The walk still runs, with a step of zero.
    if (!(dt > 0)) dt = 0;  // negative or NaN
    beginBatch();
    // tweens_ does not change during the walk (new tweens wait in pending_, dead ones stay
    // until endBatch), so plain pointers are safe here.
    for (std::size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->update(dt);
    endBatch();
}

void TweenManager::killTarget(std::uint64_t target, bool complete) {
    beginBatch();
    // Pending tweens are included so that one made earlier in the same batch is killed too.
    for (auto* list : {&tweens_, &pending_}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            // A copy, not a reference: a kill callback may create a tween, and the push into
            // `pending_` can move the vector's storage.
            const std::shared_ptr<Tween> tween = (*list)[i];
            if (isGone(tween)) continue;
            if (tween->target() == target) {
                tween->kill(complete);
            } else {
                // The sequence itself does not match, but tweens inside it may, and they are no
                // longer reachable through these lists.
                tween->killNested(target, complete);
            }
        }
    }
    endBatch();
}

void TweenManager::killAll(bool complete) {
    beginBatch();
    for (auto* list : {&tweens_, &pending_}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::shared_ptr<Tween> tween = (*list)[i];
            if (!isGone(tween)) tween->kill(complete);
        }
    }
    endBatch();
}

std::size_t TweenManager::activeCount() const {
    const auto live = [](const std::shared_ptr<Tween>& tween) { return !isGone(tween); };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                    std::count_if(pending_.begin(), pending_.end(), live));
}

TweenHandle TweenManager::adopt(std::shared_ptr<Tween> tween) {
    tween->setLog(log_);
    // The handle is taken before the pointer is moved into the list, which leaves `tween` null.
    TweenHandle handle(tween);
    (batchDepth_ > 0 ? pending_ : tweens_).push_back(std::move(tween));
    return handle;
}

void TweenManager::endBatch() {
    // A batch can open inside another: killAll() from an update callback goes from depth 1 to 2
    // and back to 1, so nothing is dropped until update() itself ends.
    if (--batchDepth_ > 0) return;
    dropDeadTweens();
}

void TweenManager::dropDeadTweens() {
    std::erase_if(tweens_, isGone);
    // Pending tweens may already have been killed or put in a sequence, so they are filtered
    // before joining the main list.
    std::erase_if(pending_, isGone);
    if (pending_.empty()) return;
    tweens_.insert(tweens_.end(), std::make_move_iterator(pending_.begin()),
                   std::make_move_iterator(pending_.end()));
    pending_.clear();
}

}  // namespace eng
