/*
 * Shows the on or off picture from the shared sound setting, and opens the sound board on a tap.
 */
#include "game/ui/MenuMusicButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void MenuMusicButton::setButtonImage() {
    // Any value other than kSoundOn counts as off, so exactly one picture is switched on.
    bool on = gameState(*this).soundOn == Const::Sound::kSoundOn;
    if (eng::Object* o = onImage_.get()) o->setActive(on);
    if (eng::Object* o = offImage_.get()) o->setActive(!on);
}

void MenuMusicButton::onMusicButton() {
    if (tapBusy_) return;
    tapBusy_ = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    scene().sendToTag("UIController", msg::DispSoundBoard);
    tapBusy_ = false;
}

}  // namespace game
