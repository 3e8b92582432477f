/*
 * Drives a page's demo: enabling places the page mark on tablets and calls onPageShown, disabling
 * pauses the sequence, and restartDemo plays it from the start.
 */
#include "game/ui/HowToPlayPage.h"

#include "engine/scene/Object.h"
#include "game/core/GameState.h"

namespace game {

namespace {
constexpr eng::Vec3 kTabletPageMarkPosition{-340, 390, 0};
}  // namespace

void HowToPlayPage::reflect(eng::Reflector& r) {
    r.field("m_PageMarkObj", pageMark_);
}

void HowToPlayPage::onEnable() {
    if (gameState(*this).onAspect34) {
        if (eng::Object* mark = pageMark_.get()) mark->setLocalPosition(kTabletPageMarkPosition);
    }
    onPageShown();
}

void HowToPlayPage::onDisable() {
    sequence_.pause();
}

void HowToPlayPage::restartDemo() {
    // The objects go back first, so the replay starts from their reset state.
    resetObjects();
    sequence_.restart();
}

void HowToPlayPage::showRef(const eng::ObjectRef& ref, bool on) {
    if (eng::Object* o = ref.get()) o->setActive(on);
}

}  // namespace game
