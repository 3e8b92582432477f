/*
 * Toggles the curtain: start shows it as the shared state says, and each press flips image and
 * state together and stores the result. Closing it also requests the SHIKAKE21 hint, without which
 * Screen280 does not unlock.
 */
#include "game/screens/Screen310.h"

#include "engine/scene/Engine.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game {

using AC = ApplicationController;

void Screen310::start() {
    if (eng::Object* o = m_Image311Obj.get()) o->setActive(AC::minamiCurtainOpen == Const::Curtain::CLOSE);
}

void Screen310::OnCurtainButton() {
    scene().sendToTag("AudioMixerController", "PlayOpenCurtainSound");
    eng::Object* curtain = m_Image311Obj.get();
    if (AC::minamiCurtainOpen == Const::Curtain::CLOSE) {
        if (curtain) curtain->setActive(false);
        AC::minamiCurtainOpen = Const::Curtain::OPEN;
    } else {
        if (curtain) curtain->setActive(true);
        AC::minamiCurtainOpen = Const::Curtain::CLOSE;
        // Requested only on closing, and only while the hint is still OFF, so later closings do
        // not repeat it.
        if (AC::hintInfo.at(Const::Hint::SHIKAKE21) == Const::HintInfo::OFF)
            scene().sendToTag("GameController", "SaveHintInfo", eng::MessageArg(Const::Hint::SHIKAKE21));
    }
    eng::KeyValueStore& store = engine().store();
    store.setInt(Const::StoreKey::MinamiCurtainOpen, AC::minamiCurtainOpen);
    store.save();
}

}  // namespace game
