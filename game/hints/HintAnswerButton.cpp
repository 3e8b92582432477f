/*
 * Sends OnAnserButton, spelled as HintBase registers it, to the parent object if there is one.
 */
#include "game/hints/HintAnswerButton.h"

#include "engine/scene/Object.h"

namespace game {

void HintAnswerButton::OnHintAnswerButton() {
    if (eng::Object* root = object().parent()) root->sendMessage("OnAnserButton");
}

}  // namespace game
