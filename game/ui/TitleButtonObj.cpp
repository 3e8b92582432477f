/*
 * Chooses which title button is visible: continue when a game is saved, otherwise new game. The
 * switch button, shown only with a saved game, swaps the two.
 */
#include "game/ui/TitleButtonObj.h"

#include "engine/scene/Engine.h"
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

void TitleButtonObj::onEnable() {
    bool saved = gameState(*this).saveGameOn != Const::SaveGame::DATA_NASHI;
    show(m_StartButtonObj, !saved);
    show(m_LoadButtonObj, saved);
    show(m_MoveButtonObj, saved);
}

void TitleButtonObj::OnMoveButton() {
    // Once a start is under way the buttons must not change places.
    if (gameState(*this).onStart) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    eng::Object* start = m_StartButtonObj.get();
    // A missing start button counts as hidden, so the continue button is then switched off.
    bool startShown = start && start->activeSelf();
    show(m_StartButtonObj, !startShown);
    show(m_LoadButtonObj, startShown);
}

}  // namespace game
