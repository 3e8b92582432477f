#include "game/ui/SaveNotice.h"

#include "engine/scene/Object.h"
#include "game/core/SaveGame.h"

namespace game {

void SaveNotice::update(float /*dt*/) {
    eng::Object* strip = strip_.get();
    if (!strip) return;
    const bool fails = saveGame(*this).savingFails();
    if (strip->activeSelf() != fails) strip->setActive(fails);
}

}  // namespace game
