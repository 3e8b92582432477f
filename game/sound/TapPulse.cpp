/*
 * Reads the haptics flag at each call, so a change of the switch counts from the next tap.
 */
#include "game/sound/TapPulse.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

void tapPulse(eng::Engine& engine) {
    if (gameState(engine).hapticsOn == Const::Haptics::kHapticsOn) engine.haptics().pulse(kTapPulseMs);
}

}  // namespace game
