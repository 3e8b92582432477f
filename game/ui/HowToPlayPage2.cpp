/*
 * Builds the demonstration once in awake and leaves it paused. Each showing restarts it, and so
 * does its own last step, so it repeats while the page is up.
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
    r.field("m_TapImageObj", m_TapImageObj);
    r.field("m_SelectImageObj", m_SelectImageObj);
    r.field("m_DoorObj", m_DoorObj);
    r.field("m_OpenDoorObj", m_OpenDoorObj);
}

void HowToPlayPage2::awake() {
    eng::Object* tap = m_TapImageObj.get();
    if (!tap) return;
    m_Sequence = eng::sequenceFor(object());
    m_Sequence.append(
        eng::moveTo(*tap, kItem, 1.5f).setDelay(1).onComplete([this] { Show(m_SelectImageObj, true); }));
    m_Sequence.append(eng::moveTo(*tap, kDoor, 1.5f).onComplete([this] {
        Show(m_DoorObj, false);
        Show(m_OpenDoorObj, true);
    }));
    // The pointer is already at kDoor, so this move only keeps the open door in view for 2 seconds
    // before the restart.
    m_Sequence.append(eng::moveTo(*tap, kDoor, 2).onComplete([this] { RestartDemo(); }));
    // Keeps the finished sequence alive, since RestartDemo plays the same one again.
    m_Sequence.setAutoKill(false);
    m_Sequence.pause();
}

void HowToPlayPage2::ResetObjects() {
    if (eng::Object* tap = m_TapImageObj.get()) tap->setLocalPosition(kDoor);
    Show(m_SelectImageObj, false);
    Show(m_DoorObj, true);
    Show(m_OpenDoorObj, false);
}

}  // namespace game
