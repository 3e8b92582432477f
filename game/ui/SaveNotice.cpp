/*
 * Keeps the strip's visibility equal to whether saves fail, asking for an immediate wake only
 * while the two differ.
 */
#include "game/ui/SaveNotice.h"

#include "engine/scene/Object.h"
#include "game/core/SaveGame.h"

namespace game {

void SaveNotice::update(float /*dt*/) {
    // stripWrong is true only when the strip exists.
    if (stripWrong()) strip_->setActive(saveGame(*this).savingFails());
}

bool SaveNotice::stripWrong() const {
    const eng::Object* strip = strip_.get();
    return strip && strip->activeSelf() != saveGame(*this).savingFails();
}

float SaveNotice::nextWakeIn() const {
    return stripWrong() ? 0 : eng::kNoWake;
}

}  // namespace game
