/*
 * Opens the address held by the messaging account setting on a tap.
 */
#include "game/links/LineButton.h"

#include "engine/scene/Engine.h"
#include "game/links/LinkAddresses.h"

namespace game {

void LineButton::onLineButton() {
    openSettingAddress(engine(), LinkSetting::kMessagingAccount);
}

}  // namespace game
