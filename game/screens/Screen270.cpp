/*
 * Blinks the buttons: when the CodeLock on the same object reports a turn, that button's unlit
 * picture is hidden for kLightTime and then shown again.
 */
#include "game/screens/Screen270.h"

#include "engine/scene/Object.h"
#include "game/puzzles/CodeLock.h"

namespace game {

namespace {
void setShown(eng::ObjectRef& ref, bool shown) {
    if (eng::Object* o = ref.get()) o->setActive(shown);
}
}  // namespace

void Screen270::awake() {
    if (auto* gauges = object().get<CodeLock>()) gauges->onTurn([this](std::size_t k) { light(k); });
}

void Screen270::start() {
    for (auto& off : buttonOffImage_) setShown(off, true);
}

void Screen270::light(std::size_t button) {
    // With four pictures, an index of 4 stops here, before either lookup below.
    if (button >= buttonOffImage_.size()) return;
    // The unlit picture goes away and comes back.
    setShown(buttonOffImage_[button], false);
    after(kLightTime, [this, button] { setShown(buttonOffImage_[button], true); });
}

}  // namespace game
