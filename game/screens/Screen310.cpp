#include "game/screens/Screen310.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"

namespace game {

void Screen310::start() {
    if (eng::Object* o = m_Image311Obj.get())
        o->setActive(gameState(*this).minamiCurtainOpen == Const::Curtain::CLOSE);
}

void Screen310::OnCurtainButton() {
    GameState& state = gameState(*this);
    scene().sendToTag("AudioMixerController", msg::PlayOpenCurtainSound);
    eng::Object* curtain = m_Image311Obj.get();
    if (state.minamiCurtainOpen == Const::Curtain::CLOSE) {
        if (curtain) curtain->setActive(false);
        state.minamiCurtainOpen = Const::Curtain::OPEN;
    } else {
        if (curtain) curtain->setActive(true);
        state.minamiCurtainOpen = Const::Curtain::CLOSE;
        if (state.hintInfo.at(Const::Hint::SHIKAKE21) == Const::HintInfo::OFF)
            scene().sendToTag("GameController", msg::SaveHintInfo, eng::MessageArg(Const::Hint::SHIKAKE21));
    }
    saveGame(*this).saveMinamiCurtainOpen();
}

}  // namespace game
