/*
 * Toggles the south curtain: the picture follows southCurtainOpen, which start reads and each
 * press flips and then saves.
 */
#include "game/screens/Screen310.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"

namespace game {

void Screen310::start() {
    if (eng::Object* o = image311_.get())
        o->setActive(gameState(*this).southCurtainOpen == Const::Curtain::kClose);
}

void Screen310::onCurtainButton() {
    GameState& state = gameState(*this);
    scene().sendToTag("AudioMixerController", msg::PlayOpenCurtainSound);
    eng::Object* curtain = image311_.get();
    if (state.southCurtainOpen == Const::Curtain::kClose) {
        if (curtain) curtain->setActive(false);
        state.southCurtainOpen = Const::Curtain::kOpen;
    } else {
        if (curtain) curtain->setActive(true);
        state.southCurtainOpen = Const::Curtain::kClose;
        // Only shutting the curtain records the hint, and only while it is still off. From a shut
        // curtain the first press opens it and the second asks for the hint, which Screen280 needs
        // before its hats can unlock.
        if (state.hintInfo.at(Const::Hint::kHatsPlaced) == Const::HintInfo::kOff)
            scene().sendToTag("GameController", msg::SaveHintInfo, eng::MessageArg(Const::Hint::kHatsPlaced));
    }
    saveGame(*this).saveMinamiCurtainOpen();
}

}  // namespace game
