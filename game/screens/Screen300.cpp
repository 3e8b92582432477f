/*
 * Sets the wall's pictures from the game state: the curtain and the memo once in start, the ghosts
 * in updateGhostImages, which runs from start and again on the SetObakeImage message.
 */
#include "game/screens/Screen300.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

namespace {
void showIf(eng::ObjectRef& ref, bool shown) {
    if (eng::Object* o = ref.get()) o->setActive(shown);
}
bool eventOn(const GameState& state, int e) {
    return state.eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::kOn;
}
}  // namespace

void Screen300::start() {
    GameState& state = gameState(*this);
    showIf(image300a_, state.southCurtainOpen == Const::Curtain::kClose);
    showIf(image300b_, state.itemInfo.at(Const::Item::kMemoFirstHalf) == Const::ItemInfo::kNoItem);
    updateGhostImages();
}

void Screen300::updateGhostImages() {
    // Paired with kGhosts by index, so both must keep the same order.
    eng::ObjectRef* images[] = {&image300c_, &image300d_, &image300e_, &image300f_, &image300g_, &image300h_};
    bool all = true;
    for (std::size_t k = 0; k < Const::Event::kGhosts.size(); ++k) {
        bool found = eventOn(gameState(*this), Const::Event::kGhosts[k]);
        showIf(*images[k], found);
        all = all && found;
    }
    // One missing ghost makes all false for this pass, so the sound is stopped only when every
    // ghost's event is on.
    if (all) scene().sendToTag("GameController", msg::StopSpotSound);
}

}  // namespace game
