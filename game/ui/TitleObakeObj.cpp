/*
 * Chooses the title ghosts to show from the events already found, and tells the visible ones to
 * run away when the layer is dismissed. Both directions walk ghosts 1 to 6 through obake and skip
 * those without an object. The game state's onTitleObake flag is true only after a showing in
 * which at least one ghost appeared.
 */
#include "game/ui/TitleObakeObj.h"

#include <cstddef>

#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

void TitleObakeObj::handlers(eng::HandlerTable<TitleObakeObj>& t) {
    t.on("DispTitleObake", &TitleObakeObj::DispTitleObake)
        .on("UnDispTitleObake", &TitleObakeObj::UnDispTitleObake);
}

void TitleObakeObj::reflect(eng::Reflector& r) {
    r.field("m_Obake1Obj", m_Obake1Obj);
    r.field("m_Obake2Obj", m_Obake2Obj);
    r.field("m_Obake3Obj", m_Obake3Obj);
    r.field("m_Obake4Obj", m_Obake4Obj);
    r.field("m_Obake5Obj", m_Obake5Obj);
    r.field("m_Obake6Obj", m_Obake6Obj);
}

// Turns a ghost number into an array index: 1 reads refs[0], 6 reads refs[5], and anything outside
// that range gives null.
eng::Object* TitleObakeObj::obake(int no) const {
    const eng::ObjectRef* refs[] = {&m_Obake1Obj, &m_Obake2Obj, &m_Obake3Obj,
                                    &m_Obake4Obj, &m_Obake5Obj, &m_Obake6Obj};
    return no >= 1 && no <= 6 ? refs[no - 1]->get() : nullptr;
}

void TitleObakeObj::DispTitleObake() {
    GameState& state = gameState(*this);
    // Cleared first, then set by the first ghost not yet found, so found ghosts later in the loop
    // cannot undo it.
    state.onTitleObake = false;
    for (int no = 1; no <= 6; ++no) {
        eng::Object* ghost = obake(no);
        if (!ghost) continue;
        int event = Const::Event::GHOSTS[static_cast<std::size_t>(no - 1)];
        if (state.eventInfo.at(static_cast<std::size_t>(event)) == Const::EventInfo::ON) {
            ghost->setActive(false);
        } else {
            state.onTitleObake = true;
            ghost->setActive(true);
            ghost->sendMessage(msg::DispObake);
        }
    }
}

// Ghosts are told to leave rather than switched off, so that their escape can play.
void TitleObakeObj::UnDispTitleObake() {
    gameState(*this).onTitleObake = false;
    for (int no = 1; no <= 6; ++no)
        if (eng::Object* ghost = obake(no); ghost && ghost->activeSelf())
            ghost->sendMessage(msg::RunawayObake);
}

}  // namespace game
