/*
 * Runs the longest of the pointer demonstrations, built once in awake, kept paused and restarted
 * by PageProc and by its own last step. The steps fall at 2.5 seconds (first item selected), 3.5
 * (zoom view), 5.5 (second item), 8 (joined picture) and 10 (restart).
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
    r.field("m_TapImageObj", m_TapImageObj);
    r.field("m_SelectImage1Obj", m_SelectImage1Obj);
    r.field("m_SelectImage2Obj", m_SelectImage2Obj);
    r.field("m_ScaleUpObj", m_ScaleUpObj);
    r.field("m_ScaleUpItemImageObj", m_ScaleUpItemImageObj);
    r.field("m_ScaleUpJoinItemImageObj", m_ScaleUpJoinItemImageObj);
}

void HowToPlayPage4::awake() {
    eng::Object* tap = m_TapImageObj.get();
    if (!tap) return;
    m_Sequence = eng::sequenceFor(object());
    m_Sequence.append(eng::moveTo(*tap, kFirstItem, 1.5f).setDelay(1).onComplete([this] {
        Show(m_SelectImage1Obj, true);
    }));
    m_Sequence.append(eng::moveTo(*tap, kFirstItem, 1).onComplete([this] { Show(m_ScaleUpObj, true); }));
    // Only x changes, from -90 to -26; y stays at the -275 of kFirstItem, so both items must lie
    // in one row.
    m_Sequence.append(eng::moveX(*tap, kSecondItemX, 1.5f).setDelay(0.5f).onComplete([this] {
        Show(m_SelectImage2Obj, true);
    }));
    m_Sequence.append(eng::moveTo(*tap, kRest, 1.5f).setDelay(1).onComplete([this] {
        Show(m_ScaleUpItemImageObj, false);
        Show(m_ScaleUpJoinItemImageObj, true);
    }));
    m_Sequence.append(eng::moveTo(*tap, kRest, 2).onComplete([this] { RestartDemo(); }));
    m_Sequence.setAutoKill(false);
    m_Sequence.pause();
}

void HowToPlayPage4::ResetObjects() {
    if (eng::Object* tap = m_TapImageObj.get()) tap->setLocalPosition(kRest);
    Show(m_SelectImage1Obj, false);
    Show(m_SelectImage2Obj, false);
    Show(m_ScaleUpObj, false);
    // The last round left the joined picture on, so the single item is put back before the zoom
    // view opens again.
    Show(m_ScaleUpItemImageObj, true);
    Show(m_ScaleUpJoinItemImageObj, false);
}

}  // namespace game
