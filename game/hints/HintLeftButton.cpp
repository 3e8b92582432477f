/*
 * Passes a tap on this button to its parent object as OnLeftButton.
 */
#include "game/hints/HintLeftButton.h"

#include "engine/scene/Object.h"
#include "game/core/Messages.h"

namespace game {

void HintLeftButton::onHintLeftButton() {
    if (eng::Object* root = object().parent()) root->sendMessage(msg::OnLeftButton);
}

}  // namespace game
