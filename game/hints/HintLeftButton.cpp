/*
 * Relays the tap to the parent object, if any, as OnLeftButton.
 */
#include "game/hints/HintLeftButton.h"

#include "engine/scene/Object.h"

namespace game {

void HintLeftButton::OnHintLeftButton() {
    if (eng::Object* root = object().parent()) root->sendMessage("OnLeftButton");
}

}  // namespace game
