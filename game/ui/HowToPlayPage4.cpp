/*
 * Builds the combine demonstration once in awake, paused, and loops it through restartDemo. The
 * step callbacks only switch objects on or off, so resetObjects must undo each of those changes
 * before a new round.
 */
#include "game/ui/HowToPlayPage4.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"

namespace game {

namespace {
constexpr eng::Vec3 kRest{0, -90, 0};
constexpr eng::Vec3 kFirstItem{-90, -275, 0};
constexpr float kSecondItemX = -26;
}  // namespace

void HowToPlayPage4::reflect(eng::Reflector& r) {
    HowToPlayPage::reflect(r);
    r.field("m_TapImageObj", tapImage_);
    r.field("m_SelectImage1Obj", selectImage1_);
    r.field("m_SelectImage2Obj", selectImage2_);
    r.field("m_ScaleUpObj", scaleUp_);
    r.field("m_ScaleUpItemImageObj", scaleUpItemImage_);
    r.field("m_ScaleUpJoinItemImageObj", scaleUpJoinItemImage_);
}

void HowToPlayPage4::awake() {
    eng::Object* tap = tapImage_.get();
    if (!tap) return;
    sequence_ = eng::sequenceFor(object());
    sequence_.append(
        eng::moveTo(*tap, kFirstItem, 1.5f).setDelay(1).onComplete([this] { showRef(selectImage1_, true); }));
    // No movement: a one-second pause on the first item before the zoom view appears.
    sequence_.append(eng::moveTo(*tap, kFirstItem, 1).onComplete([this] { showRef(scaleUp_, true); }));
    // Only x changes, from -90 to -26; y stays at the -275 of kFirstItem, so the pointer slides
    // along the item bar.
    sequence_.append(eng::moveX(*tap, kSecondItemX, 1.5f).setDelay(0.5f).onComplete([this] {
        showRef(selectImage2_, true);
    }));
    // kRest doubles as the spot where combine is tapped: on arrival the single item's picture
    // gives way to the joined one.
    sequence_.append(eng::moveTo(*tap, kRest, 1.5f).setDelay(1).onComplete([this] {
        showRef(scaleUpItemImage_, false);
        showRef(scaleUpJoinItemImage_, true);
    }));
    sequence_.append(eng::moveTo(*tap, kRest, 2).onComplete([this] { restartDemo(); }));
    sequence_.setAutoKill(false);
    sequence_.pause();
}

void HowToPlayPage4::resetObjects() {
    if (eng::Object* tap = tapImage_.get()) tap->setLocalPosition(kRest);
    showRef(selectImage1_, false);
    showRef(selectImage2_, false);
    showRef(scaleUp_, false);
    showRef(scaleUpItemImage_, true);
    showRef(scaleUpJoinItemImage_, false);
}

}  // namespace game
