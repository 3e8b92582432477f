/*
 * Plays a pointer demonstration that awake builds once and leaves paused; PageProc and the last
 * step both restart it. The item is selected at 2.5 seconds, the zoom view opens at 4 and the
 * restart comes at 6.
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
    r.field("m_TapImageObj", m_TapImageObj);
    r.field("m_SelectImageObj", m_SelectImageObj);
    r.field("m_ScaleUpObj", m_ScaleUpObj);
}

void HowToPlayPage3::awake() {
    eng::Object* tap = m_TapImageObj.get();
    if (!tap) return;
    m_Sequence = eng::sequenceFor(object());
    m_Sequence.append(
        eng::moveTo(*tap, kItem, 1.5f).setDelay(1).onComplete([this] { Show(m_SelectImageObj, true); }));
    // The pointer already rests on the item, so this move is a 1.5 second pause standing for the
    // second tap.
    m_Sequence.append(eng::moveTo(*tap, kItem, 1.5f).onComplete([this] { Show(m_ScaleUpObj, true); }));
    m_Sequence.append(eng::moveTo(*tap, kItem, 2).onComplete([this] { RestartDemo(); }));
    m_Sequence.setAutoKill(false);
    m_Sequence.pause();
}

void HowToPlayPage3::ResetObjects() {
    if (eng::Object* tap = m_TapImageObj.get()) tap->setLocalPosition(kRest);
    Show(m_SelectImageObj, false);
    Show(m_ScaleUpObj, false);
}

}  // namespace game
