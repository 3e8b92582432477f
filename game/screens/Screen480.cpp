/*
 * Keeps the pictures of a curtain and its pumpkin in step with two pieces of shared state:
 * AC::nishiCurtainOpen and the SHIKAKE13 entry of AC::eventInfo. The curtain button flips the
 * first and stores it; the pumpkin button has the cut recorded through SecondPumpkin. Pictures are
 * chosen by reading that state afresh, so the screen itself keeps only the handle of the ghost's
 * sequence.
 */
#include "game/screens/Screen480.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/screens/SecondPumpkin.h"

namespace game {

using AC = ApplicationController;

namespace {

bool eventOn(int e) {
    return AC::eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::ON;
}

bool curtainClosed() {
    return AC::nishiCurtainOpen == Const::Curtain::CLOSE;
}

void setShown(eng::ObjectRef& ref, bool shown) {
    if (eng::Object* o = ref.get()) o->setActive(shown);
}

}  // namespace

void Screen480::start() {
    setShown(m_Image481Obj, curtainClosed());
    updateRibbon();
    setShown(m_ObakeImageObj, false);
}

// Hides both ribbon pictures before choosing, so at most one is left showing and none before
// SHIKAKE13 is ON. Call it after nishiCurtainOpen has changed, because the choice reads the new
// value.
void Screen480::updateRibbon() {
    setShown(m_Image480aObj, false);
    setShown(m_Image481aObj, false);
    if (!eventOn(Const::Event::SHIKAKE13)) return;
    setShown(curtainClosed() ? m_Image481aObj : m_Image480aObj, true);
}

void Screen480::OnCurtainButton() {
    scene().sendToTag("AudioMixerController", "PlayOpenCurtainSound");
    if (curtainClosed()) {
        setShown(m_Image481Obj, false);
        AC::nishiCurtainOpen = Const::Curtain::OPEN;
        // The hint is sent for saving only while its entry is still OFF, not on each opening.
        if (AC::hintInfo.at(Const::Hint::SHIKAKE8) == Const::HintInfo::OFF)
            scene().sendToTag("GameController", "SaveHintInfo", eng::MessageArg(Const::Hint::SHIKAKE8));
    } else {
        setShown(m_Image481Obj, true);
        AC::nishiCurtainOpen = Const::Curtain::CLOSE;
    }
    updateRibbon();
    eng::KeyValueStore& store = engine().store();
    store.setInt(Const::StoreKey::NishiCurtainOpen, AC::nishiCurtainOpen);
    store.save();
}

void Screen480::OnPumpkinButton() {
    if (!SecondPumpkin::canCut()) return;
    // Shown directly rather than through updateRibbon, which would leave both pictures hidden
    // while SHIKAKE13 is not yet ON.
    setShown(curtainClosed() ? m_Image481aObj : m_Image480aObj, true);
    SecondPumpkin::recordCut(scene());
    if (eng::Object* ghost = m_ObakeImageObj.get())
        rise_ = SecondPumpkin::riseGhost(
            *ghost, scene(), {256, -135, 0},
            [](eng::Object& g) {
                return eng::moveTo(g, {223, -8, 0}, 1);
            },
            [](eng::Object& g) {
                return eng::moveTo(g, {-500, 170, 0}, 0.5f);
            });
}

}  // namespace game
