/*
 * Builds the item-and-door demonstration once in awake and leaves it paused. Showing the page
 * starts it through restartDemo, and its last step calls restartDemo again, so it loops.
 */
#include "game/ui/HowToPlayPage2.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"

namespace game {

namespace {
constexpr eng::Vec3 kDoor{0, -70, 0};
constexpr eng::Vec3 kItem{-16, -275, 0};
}  // namespace

void HowToPlayPage2::reflect(eng::Reflector& r) {
    HowToPlayPage::reflect(r);
    r.field("m_TapImageObj", tapImage_);
    r.field("m_SelectImageObj", selectImage_);
    r.field("m_DoorObj", door_);
    r.field("m_OpenDoorObj", openDoor_);
}

void HowToPlayPage2::awake() {
    eng::Object* tap = tapImage_.get();
    // With no pointer object no sequence is built, and sequence_ stays an empty handle.
    if (!tap) return;
    sequence_ = eng::sequenceFor(object());
    sequence_.append(
        eng::moveTo(*tap, kItem, 1.5f).setDelay(1).onComplete([this] { showRef(selectImage_, true); }));
    sequence_.append(eng::moveTo(*tap, kDoor, 1.5f).onComplete([this] {
        showRef(door_, false);
        showRef(openDoor_, true);
    }));
    // The pointer is already at kDoor, so this move is a 2-second hold that keeps the open door in
    // view before the loop.
    sequence_.append(eng::moveTo(*tap, kDoor, 2).onComplete([this] { restartDemo(); }));
    sequence_.setAutoKill(false);
    sequence_.pause();
}

void HowToPlayPage2::resetObjects() {
    if (eng::Object* tap = tapImage_.get()) tap->setLocalPosition(kDoor);
    showRef(selectImage_, false);
    showRef(door_, true);
    showRef(openDoor_, false);
}

}  // namespace game
