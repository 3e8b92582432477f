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
    return state.eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::ON;
}
}  // namespace

void Screen300::start() {
    GameState& state = gameState(*this);
    showIf(m_Image300aObj, state.minamiCurtainOpen == Const::Curtain::CLOSE);
    showIf(m_Image300bObj, state.itemInfo.at(Const::Item::MEMO1) == Const::ItemInfo::NO_ITEM);
    SetObakeImage();
}

void Screen300::SetObakeImage() {
    eng::ObjectRef* images[] = {&m_Image300cObj, &m_Image300dObj, &m_Image300eObj,
                                &m_Image300fObj, &m_Image300gObj, &m_Image300hObj};
    bool all = true;
    for (std::size_t k = 0; k < Const::Event::GHOSTS.size(); ++k) {
        bool found = eventOn(gameState(*this), Const::Event::GHOSTS[k]);
        showIf(*images[k], found);
        all = all && found;
    }
    if (all) scene().sendToTag("GameController", msg::StopSpotSound);
}

}  // namespace game
