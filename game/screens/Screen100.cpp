#include "game/screens/Screen100.h"

namespace game {

// Instantiated here so the blink code is compiled with the game library.
template class CatEyesBlink<Screen100>;

}  // namespace game
