/*
 * Carries calls made on a handle over to the tween or sequence behind it. Calls turn the weak
 * pointer into a temporary shared one, forward if that succeeds, and otherwise do nothing or
 * answer false or 0. Setters then return a copy of the handle, so a chain keeps going even when
 * the tween is gone. The sequence builders at the end follow the same pattern after casting the
 * pointer to Sequence.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace eng {

template <class Self>
Self TweenControls<Self>::setDelay(float seconds) const {
    // The locked pointer lives for the whole statement. A callback run by the call may make the
    // manager drop its own reference, and this one still keeps the tween from being destroyed
    // mid-call.
    if (auto tween = lock()) tween->setDelay(seconds);
    return self();
}

template <class Self>
Self TweenControls<Self>::setEase(Ease ease) const {
    if (auto tween = lock()) tween->setEase(ease);
    return self();
}

template <class Self>
Self TweenControls<Self>::setLoops(int count, LoopType type) const {
    if (auto tween = lock()) tween->setLoops(count, type);
    return self();
}

template <class Self>
Self TweenControls<Self>::setRelative(bool relative) const {
    if (auto tween = lock()) tween->setRelative(relative);
    return self();
}

template <class Self>
Self TweenControls<Self>::setTarget(std::uint64_t target) const {
    if (auto tween = lock()) tween->setTarget(target);
    return self();
}

template <class Self>
Self TweenControls<Self>::setAutoKill(bool autoKill) const {
    if (auto tween = lock()) tween->setAutoKill(autoKill);
    return self();
}

template <class Self>
Self TweenControls<Self>::onStart(TweenCallback fn) const {
    // The callback is moved only when the tween exists; otherwise it is destroyed with the
    // parameter, without having run.
    if (auto tween = lock()) tween->setOnStart(std::move(fn));
    return self();
}

template <class Self>
Self TweenControls<Self>::onStepComplete(TweenCallback fn) const {
    if (auto tween = lock()) tween->setOnStepComplete(std::move(fn));
    return self();
}

template <class Self>
Self TweenControls<Self>::onComplete(TweenCallback fn) const {
    if (auto tween = lock()) tween->setOnComplete(std::move(fn));
    return self();
}

template <class Self>
Self TweenControls<Self>::onUpdate(TweenCallback fn) const {
    if (auto tween = lock()) tween->setOnUpdate(std::move(fn));
    return self();
}

template <class Self>
Self TweenControls<Self>::onKill(TweenCallback fn) const {
    if (auto tween = lock()) tween->setOnKill(std::move(fn));
    return self();
}

template <class Self>
void TweenControls<Self>::pause() const {
    if (auto tween = lock()) tween->pause();
}

template <class Self>
void TweenControls<Self>::play() const {
    if (auto tween = lock()) tween->play();
}

template <class Self>
void TweenControls<Self>::restart() const {
    if (auto tween = lock()) tween->restart();
}

template <class Self>
void TweenControls<Self>::complete() const {
    if (auto tween = lock()) tween->complete();
}

template <class Self>
void TweenControls<Self>::kill(bool complete) const {
    // A kill from here happens outside any manager batch, so the dead tween stays in the manager's
    // list until its next batch ends.
    if (auto tween = lock()) tween->kill(complete);
}

template <class Self>
bool TweenControls<Self>::isActive() const {
    const auto tween = lock();
    // Locking alone is not enough: a killed tween can still be locked until the manager drops it,
    // so its own flag is asked too.
    return tween && tween->isActive();
}

template <class Self>
bool TweenControls<Self>::isPlaying() const {
    const auto tween = lock();
    return tween && tween->isPlaying();
}

template <class Self>
float TweenControls<Self>::elapsed() const {
    const auto tween = lock();
    return tween ? tween->elapsed() : 0;
}

template <class Self>
int TweenControls<Self>::completedLoops() const {
    const auto tween = lock();
    // 0 means either that no loop is done or that the tween is gone; isActive() tells the two
    // apart.
    return tween ? tween->completedLoops() : 0;
}

// The member bodies live in this .cpp and the header declares both instantiations extern, so other
// files link against these two. They must stay below the definitions, because only members already
// defined at this point are instantiated.
template class TweenControls<TweenHandle>;
template class TweenControls<SequenceHandle>;

namespace {

// The handle only ever holds a Sequence (the manager makes it), so the cast is safe.
std::shared_ptr<Sequence> sequenceOf(const std::weak_ptr<Tween>& handle) {
    // An expired or default handle gives a null pointer, which the cast keeps null, so callers
    // only need to test the result.
    return std::static_pointer_cast<Sequence>(handle.lock());
}

}  // namespace

SequenceHandle SequenceHandle::append(const TweenHandle& tween) const {
    // `tween.lock()` is null for an empty or expired handle, and that null is passed on to the
    // sequence. The access works because TweenHandle names SequenceHandle as a friend.
    if (auto sequence = sequenceOf(tween_)) sequence->append(tween.lock());
    return *this;
}

SequenceHandle SequenceHandle::join(const TweenHandle& tween) const {
    if (auto sequence = sequenceOf(tween_)) sequence->join(tween.lock());
    return *this;
}

SequenceHandle SequenceHandle::insert(float atTime, const TweenHandle& tween) const {
    if (auto sequence = sequenceOf(tween_)) sequence->insert(atTime, tween.lock());
    return *this;
}

SequenceHandle SequenceHandle::prepend(const TweenHandle& tween) const {
    if (auto sequence = sequenceOf(tween_)) sequence->prepend(tween.lock());
    return *this;
}

SequenceHandle SequenceHandle::appendInterval(float seconds) const {
    if (auto sequence = sequenceOf(tween_)) sequence->appendInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::prependInterval(float seconds) const {
    if (auto sequence = sequenceOf(tween_)) sequence->prependInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::appendCallback(TweenCallback fn) const {
    if (auto sequence = sequenceOf(tween_)) sequence->appendCallback(std::move(fn));
    return *this;
}

SequenceHandle SequenceHandle::insertCallback(float atTime, TweenCallback fn) const {
    if (auto sequence = sequenceOf(tween_)) sequence->insertCallback(atTime, std::move(fn));
    return *this;
}

}  // namespace eng
