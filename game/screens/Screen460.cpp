#include "game/screens/Screen460.h"

#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

void Screen460::start() {
    GameState& state = gameState(*this);
    if (eng::Object* curtain = m_Image461Obj.get())
        curtain->setActive(state.nishiCurtainOpen == Const::Curtain::CLOSE);
    if (eng::Object* cut = m_Image460aObj.get())
        cut->setActive(state.eventInfo.at(Const::Event::SHIKAKE13) == Const::EventInfo::ON);
}

void Screen460::OpenPumpkin() {
    if (eng::Object* cut = m_Image460aObj.get()) cut->setActive(true);
}

}  // namespace game
