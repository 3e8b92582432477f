/*
 * A tap opens one of two sibling game settings, chosen by m_onAltGame.
 */
#include "game/links/PromoBannerButton.h"

#include "engine/scene/Engine.h"
#include "game/links/LinkAddresses.h"

namespace game {

void PromoBannerButton::OnPromoBannerButton() {
    openSettingAddress(engine(), m_onAltGame ? LinkSetting::SIBLING_GAME_B : LinkSetting::SIBLING_GAME_A);
}

}  // namespace game
