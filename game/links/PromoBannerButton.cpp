/*
 * Opens one of two sibling game addresses on a tap, chosen by altGame_.
 */
#include "game/links/PromoBannerButton.h"

#include "engine/scene/Engine.h"
#include "game/links/LinkAddresses.h"

namespace game {

void PromoBannerButton::onPromoBannerButton() {
    openSettingAddress(engine(), altGame_ ? LinkSetting::kSiblingGameB : LinkSetting::kSiblingGameA);
}

}  // namespace game
