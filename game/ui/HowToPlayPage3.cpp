/*
 * Builds the item-zoom demonstration once in awake, paused, and replays it through restartDemo,
 * both when the page is shown and when the last step completes.
 */
#include "game/ui/HowToPlayPage3.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"

namespace game {

namespace {
constexpr eng::Vec3 kRest{0, -70, 0};
constexpr eng::Vec3 kItem{-16, -275, 0};
}  // namespace

void HowToPlayPage3::reflect(eng::Reflector& r) {
    HowToPlayPage::reflect(r);
    r.field("m_TapImageObj", tapImage_);
    r.field("m_SelectImageObj", selectImage_);
    r.field("m_ScaleUpObj", scaleUp_);
}

void HowToPlayPage3::awake() {
    eng::Object* tap = tapImage_.get();
    if (!tap) return;
    sequence_ = eng::sequenceFor(object());
    sequence_.append(
        eng::moveTo(*tap, kItem, 1.5f).setDelay(1).onComplete([this] { showRef(selectImage_, true); }));
    // The pointer already rests on the item, so nothing moves for 1.5 seconds; the zoom view then
    // opens as if by a second tap.
    sequence_.append(eng::moveTo(*tap, kItem, 1.5f).onComplete([this] { showRef(scaleUp_, true); }));
    sequence_.append(eng::moveTo(*tap, kItem, 2).onComplete([this] { restartDemo(); }));
    // The finished sequence has to survive its own end, because restartDemo uses this same one
    // again.
    sequence_.setAutoKill(false);
    sequence_.pause();
}

void HowToPlayPage3::resetObjects() {
    if (eng::Object* tap = tapImage_.get()) tap->setLocalPosition(kRest);
    showRef(selectImage_, false);
    showRef(scaleUp_, false);
}

}  // namespace game
