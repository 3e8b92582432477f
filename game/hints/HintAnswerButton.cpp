/*
 * Passes a tap on this button to its parent object as OnAnswerButton.
 */
#include "game/hints/HintAnswerButton.h"

#include "engine/scene/Object.h"
#include "game/core/Messages.h"

namespace game {

void HintAnswerButton::onHintAnswerButton() {
    if (eng::Object* root = object().parent()) root->sendMessage(msg::OnAnswerButton);
}

}  // namespace game
