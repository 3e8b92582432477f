/*
 * Draws the egg pictures once on start; taps do nothing here.
 */
#include "game/screens/Screen210.h"

namespace game {

void Screen210::start() {
    m_Eggs.showAll();
}

}  // namespace game
