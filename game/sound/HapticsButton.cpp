/*
 * Flips the haptics flag in the game state, redraws the on and off pictures from it and saves it.
 * The pictures follow the state on each enable and after each tap.
 */
#include "game/sound/HapticsButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/SaveGame.h"
#include "game/sound/TapPulse.h"

namespace game {

namespace Haptics = Const::Haptics;

void HapticsButton::reflect(eng::Reflector& r) {
    r.field("m_OnImageObj", onImage_);
    r.field("m_OffImageObj", offImage_);
}

void HapticsButton::showState() {
    bool on = gameState(*this).hapticsOn == Haptics::kHapticsOn;
    if (eng::Object* image = onImage_.get()) image->setActive(on);
    if (eng::Object* image = offImage_.get()) image->setActive(!on);
}

void HapticsButton::onHapticsButton() {
    GameState& state = gameState(*this);
    state.hapticsOn = state.hapticsOn == Haptics::kHapticsOn ? Haptics::kHapticsOff : Haptics::kHapticsOn;
    showState();
    saveGame(*this).saveHapticsOn();
    // tapPulse reads the flag, which is already flipped here: turning on gives one pulse, turning
    // off gives none.
    tapPulse(engine());
}

}  // namespace game
