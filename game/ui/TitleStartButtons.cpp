/*
 * Shows either the new-game or the continue button, and swaps them when the switch is tapped.
 * Enabling picks by the saved game; without one, the switch and its caption are hidden too.
 */
#include "game/ui/TitleStartButtons.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

namespace {
void show(const eng::ObjectRef& ref, bool on) {
    if (eng::Object* o = ref.get()) o->setActive(on);
}
}  // namespace

void TitleStartButtons::onEnable() {
    bool saved = gameState(*this).saveGameOn != Const::SaveGame::kNoSavedGame;
    show(startButton_, !saved);
    show(loadButton_, saved);
    show(moveButton_, saved);
    show(moveCaption_, saved);
    nameTheOtherButton();
}

void TitleStartButtons::onMoveButton() {
    // Once a start is under way, taps no longer swap the buttons.
    if (gameState(*this).onStart) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    eng::Object* start = startButton_.get();
    // Read before either button changes, since both new states come from it.
    bool startShown = start && start->activeSelf();
    show(startButton_, !startShown);
    show(loadButton_, startShown);
    nameTheOtherButton();
}

// Reads the start button's active state, so it must run after the buttons are set. While new game
// shows, the caption offers continue.
void TitleStartButtons::nameTheOtherButton() {
    eng::Object* caption = moveCaption_.get();
    auto* text = caption ? caption->get<eng::Text>() : nullptr;
    if (!text) return;
    eng::Object* start = startButton_.get();
    text->setKey(start && start->activeSelf() ? "title.continue" : "title.newGame");
}

}  // namespace game
