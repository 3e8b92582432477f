/*
 * Decides which of the six title ghosts appear and passes the show and runaway messages on to
 * them. Showing checks each ghost's event in the game state: a ghost whose event is on is switched
 * off, the others are activated and told to enter. The titleGhostsShown flag records whether at
 * least one came up.
 */
#include "game/ui/TitleGhosts.h"

#include <cstddef>

#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

void TitleGhosts::handlers(eng::HandlerTable<TitleGhosts>& t) {
    t.on("DispTitleObake", &TitleGhosts::showTitleGhosts)
        .on("UnDispTitleObake", &TitleGhosts::hideTitleGhosts);
}

void TitleGhosts::reflect(eng::Reflector& r) {
    r.field("m_Obake1Obj", ghost1_);
    r.field("m_Obake2Obj", ghost2_);
    r.field("m_Obake3Obj", ghost3_);
    r.field("m_Obake4Obj", ghost4_);
    r.field("m_Obake5Obj", ghost5_);
    r.field("m_Obake6Obj", ghost6_);
}

// Numbers start at 1, so ghost 3 is refs[2]; 0 or 7 gives null, as callers expect for a ghost to
// skip.
eng::Object* TitleGhosts::ghostObject(int no) const {
    const eng::ObjectRef* refs[] = {&ghost1_, &ghost2_, &ghost3_, &ghost4_, &ghost5_, &ghost6_};
    return no >= 1 && no <= 6 ? refs[no - 1]->get() : nullptr;
}

void TitleGhosts::showTitleGhosts() {
    GameState& state = gameState(*this);
    // Stays false if every ghost is already found or has no object.
    state.titleGhostsShown = false;
    for (int no = 1; no <= 6; ++no) {
        eng::Object* ghost = ghostObject(no);
        if (!ghost) continue;
        int event = Const::Event::kGhosts[static_cast<std::size_t>(no - 1)];
        if (state.eventInfo.at(static_cast<std::size_t>(event)) == Const::EventInfo::kOn) {
            ghost->setActive(false);
        } else {
            state.titleGhostsShown = true;
            ghost->setActive(true);
            ghost->sendMessage(msg::DispObake);
        }
    }
}

// The active check leaves out ghosts that showTitleGhosts switched off as found.
void TitleGhosts::hideTitleGhosts() {
    gameState(*this).titleGhostsShown = false;
    for (int no = 1; no <= 6; ++no)
        if (eng::Object* ghost = ghostObject(no); ghost && ghost->activeSelf())
            ghost->sendMessage(msg::RunawayObake);
}

}  // namespace game
