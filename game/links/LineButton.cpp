/*
 * A tap opens the address in the MESSAGING_ACCOUNT setting through openSettingAddress.
 */
#include "game/links/LineButton.h"

#include "engine/scene/Engine.h"
#include "game/links/LinkAddresses.h"

namespace game {

void LineButton::OnLineButton() {
    openSettingAddress(engine(), LinkSetting::MESSAGING_ACCOUNT);
}

}  // namespace game
