#include "game/screens/Screen410.h"

#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

void Screen410::start() {
    bool wiped = gameState(*this).eventInfo.at(Const::Event::SHIKAKE9) == Const::EventInfo::ON;
    if (eng::Object* o = m_Image410aObj.get()) o->setActive(wiped);
}

}  // namespace game
