#include "game/screens/Screen110.h"

namespace game {

// Instantiated here so the blink code is compiled with the game library.
template class CatEyesBlink<Screen110>;

}  // namespace game
