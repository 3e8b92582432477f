/*
 * Gives buttons their shared press animation and routes their sound requests to the audio
 * controller.
 */
#include "game/ui/PressFeedback.h"

#include <string_view>

#include "engine/scene/Engine.h"
#include "engine/scene/NodeTweens.h"

namespace game {

void pressFeedback(eng::Object* picture, std::function<void()> then, float amount, float duration) {
    // No tween means no completion callback, so the action has to run here.
    if (!picture) {
        then();
        return;
    }
    eng::punchScale(*picture, {amount, amount, amount}, duration, 1, 0).onComplete(std::move(then));
}

void playSound(eng::Object& from, std::string_view request) {
    from.scene().sendToTag("AudioMixerController", request);
}

}  // namespace game
